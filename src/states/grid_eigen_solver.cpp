#include "states/grid_eigen_solver.h"

#include <cstddef>

#include "states/eigen_basis.h"
#include "states/units.h"

// Reference LAPACK, compiled by gfortran: character arguments carry hidden lengths at the end.
extern "C" {
void dstevx_(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
             const double* vu, const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
             const int* ldz, double* work, int* iwork, int* ifail, int* info, std::size_t jobzLength,
             std::size_t rangeLength);
double dlamch_(const char* cmach, std::size_t cmachLength);
}

namespace mv::states {

namespace {

// Work arrays, allocated once for the life of the program.
double diagonal[gridPointCount];
double offDiagonal[gridPointCount];  // the first 300 couple point i to point i + 1
double eigenvalue[gridPointCount];
double eigenvectorMatrix[gridPointCount * computedPairCount];  // column by column, LDZ 301
double realWorkspace[5 * gridPointCount];
int integerWorkspace[5 * gridPointCount];
int failureList[gridPointCount];

}  // namespace

void lapackDstevx(const char* jobz, const char* range, const int* n, double* d, double* e, const double* vl,
                  const double* vu, const int* il, const int* iu, const double* abstol, int* m, double* w, double* z,
                  const int* ldz, double* work, int* iwork, int* ifail, int* info) {
    dstevx_(jobz, range, n, d, e, vl, vu, il, iu, abstol, m, w, z, ldz, work, iwork, ifail, info, 1, 1);
}

TridiagonalEigenSolver tridiagonalEigenSolver = lapackDstevx;

double safeMinimum() { return dlamch_("S", 1); }

void solveGridEigenstates(double gridStep, double particleMass) {
    const double e = units::elementaryCharge;
    const double hbarSquared = units::reducedPlanckSquared;
    const double m = particleMass;
    const double h = gridStep * units::pmToMetreSingle;  // metres

    // -psi'' + (2m/hbar^2) V psi = (2m/hbar^2) E psi with the three-point second difference.
    for (int i = 0; i < gridPointCount; ++i) {
        diagonal[i] = static_cast<double>(EigenBasis.potential[i]) * e / hbarSquared * 2.0 * m + 2.0 / (h * h);
        offDiagonal[i] = -1.0 / (h * h);
    }

    const int n = gridPointCount;
    const double lowerBound = 0.0, upperBound = 1.0;  // not referenced when selecting by index
    const int firstIndex = 1, lastIndex = computedPairCount;
    const double absoluteTolerance = 2.0 * safeMinimum();
    const int leadingDimension = gridPointCount;
    int found = 0;
    int info = 0;
    tridiagonalEigenSolver("V", "I", &n, diagonal, offDiagonal, &lowerBound, &upperBound, &firstIndex, &lastIndex,
                           &absoluteTolerance, &found, eigenvalue, eigenvectorMatrix, &leadingDimension, realWorkspace,
                           integerWorkspace, failureList, &info);
    // Any failure (or, defensively, fewer pairs than are kept) leaves the last states in place.
    if (info != 0 || found < stateCount) return;

    // DSTEIN leaves every vector with unit 2-norm and its largest-magnitude component positive.
    for (int state = 0; state < stateCount; ++state) {
        EigenBasis.energy[state] = static_cast<float>(eigenvalue[state] * hbarSquared / (2.0 * m) / e);
        const double* column = eigenvectorMatrix + static_cast<std::ptrdiff_t>(state) * gridPointCount;
        for (int i = 0; i < gridPointCount; ++i) EigenBasis.eigenfunction[state][i] = eigenfunctionSample(column[i]);
    }
}

}  // namespace mv::states
