// The one reader of every number the tools and the page take from a person: the render tool's
// options and --set values, a scene address's frames and settings, a field set by name.
// A number is written in decimal as a person writes it and nothing else is read as one: no blank
// before or after it, no '+' sign, a '-' sign only where the value may be negative, a digit on
// both sides of a decimal point, no hexadecimal, no "inf" or "nan". A decimal exponent (2.5e-3)
// is read, as the shortest text of a small float has one. The reasons say what is wrong with the
// text, for the caller's message ("--frames takes ..., got ' 3': it begins with a blank").
#pragma once
#include <string>

namespace mv::app {

// A whole number of digits only, from minimum to maximum (minimum >= 0). Returns an empty string
// and stores the value, or what is wrong with the text.
std::string readWholeNumber(const std::string& text, long long minimum, long long maximum, long long* value);

// A decimal number, negative only when mayBeNegative. Returns an empty string and stores the
// nearest float or double, or what is wrong with the text. The range is the caller's to check.
std::string readDecimal(const std::string& text, bool mayBeNegative, double* value);
std::string readDecimal(const std::string& text, bool mayBeNegative, float* value);

}  // namespace mv::app
