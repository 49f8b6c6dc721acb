#include "tools/arena/bradley_terry.h"

#include <algorithm>
#include <cmath>

namespace korvani {

namespace {

constexpr int kMaxIterations = 200;
constexpr double kTiny = 1e-9;  // a length that counts as zero in the identification

using Matrix = std::array<TermVector, kTerms>;

// A direction as its non-zero parts, for the sums over results: a result names at most two
// strengths and two seats a side.
struct SparseDirection {
  std::array<int8_t, kTerms> term{};
  std::array<double, kTerms> value{};
  int size = 0;

  explicit SparseDirection(const Direction& d) {
    for (int t = 0; t < kTerms; ++t) {
      if (d[t] == 0) continue;
      term[size] = static_cast<int8_t>(t);
      value[size++] = d[t];
    }
  }
  double Along(const TermVector& theta) const {
    double sum = 0;
    for (int i = 0; i < size; ++i) sum += value[i] * theta[term[i]];
    return sum;
  }
};

// The penalised log-likelihood at a point, with its gradient and curvature there: the local
// quadratic model a Newton step solves.
struct LocalModel {
  double likelihood = 0;
  TermVector gradient{};
  Matrix curvature{};
};

LocalModel ModelAt(const std::vector<SparseDirection>& directions,
                   const std::vector<double>& counts, const TermVector& theta, double prior) {
  LocalModel m;
  m.likelihood = -0.5 * prior * Dot(theta, theta);
  for (int t = 0; t < kTerms; ++t) {
    m.gradient[t] = -prior * theta[t];
    m.curvature[t][t] = prior;
  }
  for (size_t k = 0; k < counts.size(); ++k) {
    const double count = counts[k];
    if (count == 0) continue;
    const SparseDirection& x = directions[k];
    // The result's log-odds t: its log-chance is -log(1 + exp(-t)), the other result's chance
    // 1 / (1 + exp(t)); both from exp(-|t|), finite for large |t|.
    const double t = x.Along(theta);
    const double e = std::exp(-std::fabs(t));
    m.likelihood -= count * (std::max(-t, 0.0) + std::log1p(e));
    const double other = t > 0 ? e / (1 + e) : 1 / (1 + e);
    const double weight = count * other * (1.0 - other);
    for (int i = 0; i < x.size; ++i) {
      m.gradient[x.term[i]] += count * other * x.value[i];
      for (int j = 0; j < x.size; ++j)
        m.curvature[x.term[i]][x.term[j]] += weight * x.value[i] * x.value[j];
    }
  }
  return m;
}

// The Newton step: the local model's optimum within the identified space (solved there as a
// small symmetric positive definite system, by Gaussian elimination), and outside it the
// prior's own step, which takes those parts of theta back to 0. Solving in the space keeps the
// step sound however faint the prior against a million games.
TermVector NewtonStep(const LocalModel& m, const TermVector& theta,
                      const std::vector<TermVector>& basis) {
  const size_t n = basis.size();
  std::array<TermVector, kTerms> a{};  // the curvature within the space, n x n
  TermVector b{};                      // the gradient within it
  for (size_t i = 0; i < n; ++i) {
    TermVector curved{};
    for (int s = 0; s < kTerms; ++s) curved[s] = Dot(m.curvature[s], basis[i]);
    for (size_t j = 0; j < n; ++j) a[i][j] = Dot(curved, basis[j]);
    b[i] = Dot(m.gradient, basis[i]);
  }
  for (size_t col = 0; col < n; ++col) {
    for (size_t row = col + 1; row < n; ++row) {
      const double factor = a[row][col] / a[col][col];
      for (size_t k = col; k < n; ++k) a[row][k] -= factor * a[col][k];
      b[row] -= factor * b[col];
    }
  }
  TermVector y{};
  for (size_t col = n; col-- > 0;) {
    double sum = b[col];
    for (size_t k = col + 1; k < n; ++k) sum -= a[col][k] * y[k];
    y[col] = sum / a[col][col];
  }
  TermVector step{};
  for (int s = 0; s < kTerms; ++s) step[s] = -theta[s];
  for (size_t i = 0; i < n; ++i) {
    const double along = Dot(theta, basis[i]);
    for (int s = 0; s < kTerms; ++s) step[s] += (y[i] + along) * basis[i][s];
  }
  return step;
}

// The strengths centred on the mean of those present, the seats likewise: adding one number to
// every strength (or to every seat) changes no chance of the model.
TermVector BlockCentred(const TermVector& theta, const TermFlags& present) {
  TermVector centred{};
  for (const auto& [first, last] :
       {std::pair{0, kFirstSeatTerm}, std::pair{kFirstSeatTerm, kTerms}}) {
    double mean = 0;
    int count = 0;
    for (int t = first; t < last; ++t) {
      if (!present[t]) continue;
      mean += theta[t];
      ++count;
    }
    if (count > 0) mean /= count;
    for (int t = first; t < last; ++t) centred[t] = present[t] ? theta[t] - mean : 0;
  }
  return centred;
}

double LargestChange(const TermVector& a, const TermVector& b) {
  double largest = 0;
  for (int t = 0; t < kTerms; ++t) largest = std::max(largest, std::fabs(a[t] - b[t]));
  return largest;
}

}  // namespace

double Dot(const TermVector& a, const TermVector& b) {
  double sum = 0;
  for (int t = 0; t < kTerms; ++t) sum += a[t] * b[t];
  return sum;
}

TermFlags PresentTerms(const CountedDirections& results) {
  TermFlags present{};
  for (size_t k = 0; k < results.counts.size(); ++k) {
    if (results.counts[k] <= 0) continue;
    for (int t = 0; t < kTerms; ++t) present[t] = present[t] || results.directions[k][t] != 0;
  }
  return present;
}

FitSpace SpaceOf(const CountedDirections& results) {
  return {PresentTerms(results), IdentifiedSpace(results)};
}

TermVector FitLogStrengths(const CountedDirections& results, const FitSpace& space,
                           const TermVector& start, double prior, double converged,
                           int* iterations) {
  const TermFlags& present = space.present;
  std::vector<SparseDirection> directions;
  directions.reserve(results.directions.size());
  for (const Direction& d : results.directions) directions.emplace_back(d);
  const std::vector<double>& counts = results.counts;

  TermVector theta = start;
  LocalModel here = ModelAt(directions, counts, theta, prior);
  int done = 0;
  while (done < kMaxIterations) {
    ++done;
    TermVector step = NewtonStep(here, theta, space.basis);
    // A step this small can only end the fit, and needs no look at the likelihood first.
    const TermVector centred_step = BlockCentred(step, present);
    if (std::all_of(centred_step.begin(), centred_step.end(),
                    [&](double d) { return std::fabs(d) < converged; })) {
      for (int t = 0; t < kTerms; ++t) theta[t] += step[t];
      break;
    }
    TermVector next{};
    LocalModel there;
    for (int halvings = 0; halvings < 60; ++halvings) {
      for (int t = 0; t < kTerms; ++t) next[t] = theta[t] + step[t];
      there = ModelAt(directions, counts, next, prior);
      if (there.likelihood >= here.likelihood) break;
      for (double& d : step) d *= 0.5;
    }
    const double change = LargestChange(BlockCentred(theta, present), BlockCentred(next, present));
    theta = next;
    here = there;
    if (change < converged) break;
  }
  if (iterations) *iterations = done;
  return BlockCentred(theta, present);
}

std::vector<TermVector> IdentifiedSpace(const CountedDirections& results) {
  std::vector<TermVector> basis;
  for (size_t k = 0; k < results.counts.size(); ++k) {
    if (results.counts[k] <= 0) continue;
    TermVector v{};
    for (int t = 0; t < kTerms; ++t) v[t] = results.directions[k][t];
    for (const TermVector& b : basis) {
      const double along = Dot(v, b);
      for (int t = 0; t < kTerms; ++t) v[t] -= along * b[t];
    }
    const double length = std::sqrt(Dot(v, v));
    if (length < kTiny) continue;
    for (double& value : v) value /= length;
    basis.push_back(v);
  }
  return basis;
}

bool Identifies(const std::vector<TermVector>& basis, const TermVector& contrast) {
  TermVector v = contrast;
  for (const TermVector& b : basis) {
    const double along = Dot(v, b);
    for (int t = 0; t < kTerms; ++t) v[t] -= along * b[t];
  }
  return Dot(v, v) < kTiny;
}

}  // namespace korvani
