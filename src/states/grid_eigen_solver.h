// The 17 lowest stationary states of EigenBasis.potential on the 301-point grid, from the
// three-point finite-difference Hamiltonian (hard walls one step beyond both ends).
// Two implementations, one per build, each its own library that src/states/CMakeLists.txt names
// explicitly: mv_lapack_grid_solver solves with the reference LAPACK (grid_eigen_solver.cpp);
// mv_table_grid_solver, in the browser, looks the states of that solve up in the tables it wrote
// (src/web/embedded_grid_solver.cpp), where only solveGridEigenstates exists.
#pragma once

namespace mv::states {

// Eigenpairs computed by the tridiagonal solve; the lowest stateCount of them are kept.
constexpr int computedPairCount = 20;

// A symmetric tridiagonal eigen-solver with LAPACK DSTEVX's arguments (Fortran style, all by
// address; the character arguments are single letters).
using TridiagonalEigenSolver = void (*)(const char* jobz, const char* range, const int* n, double* d, double* e,
                                        const double* vl, const double* vu, const int* il, const int* iu,
                                        const double* abstol, int* m, double* w, double* z, const int* ldz,
                                        double* work, int* iwork, int* ifail, int* info);

// The reference LAPACK DSTEVX itself.
void lapackDstevx(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
                  const double* vu, const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
                  const int* ldz, double* work, int* iwork, int* ifail, int* info);

// The solver solveGridEigenstates calls: lapackDstevx unless a test has put a stand-in here
// to reach the failure path.
extern TridiagonalEigenSolver tridiagonalEigenSolver;

// LAPACK DLAMCH('S'), the safe minimum.
double safeMinimum();

// Builds the Hamiltonian (times 2m/hbar^2, in 1/m^2) from EigenBasis.potential (eV) for a grid
// step in pm and a mass in kg, and on success stores the 17 lowest energies (eV) and unit
// eigenvectors in EigenBasis. On a solver failure energy and eigenfunction stay as they were.
// Uses only static work arrays.
void solveGridEigenstates(double gridStep, double particleMass);

}  // namespace mv::states
