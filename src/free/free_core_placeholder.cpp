// Replaced by the frame computations and panels.
