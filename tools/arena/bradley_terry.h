#pragma once
// The model behind the arena's Elo columns, and its fit. Every term of the model is a
// log-strength: one for each computer strength and one for each seat. A side of a pairwise
// result (one seat in singles, a team of two in doubles) has the sum of the terms of its
// players' strengths and seats, and the side with log-strength a beats the side with b with
// probability 1 / (1 + exp(b - a)), Bradley-Terry's. Which pairwise results a game gives is the
// ratings' business (rating.h); here they are counted directions over the terms.
//
// The fit maximises the likelihood with a weak pull of every term towards 0 (the prior): it keeps
// the fit finite where the games alone would not (a strength that never lost), and picks the
// mean-zero answer among equally likely ones. Whether the games or the prior set a number is
// asked by fitting again with far weaker pulls (rating.cpp).

#include <array>
#include <cstdint>
#include <vector>

#include "game/player_type.h"
#include "game/seat.h"

namespace korvani {

inline constexpr int kStrengths = kComputerStrengths;
// The terms: the strengths pink 0 .. blue 3, then the seats, seat 1 as kFirstSeatTerm.
inline constexpr int kFirstSeatTerm = kStrengths;
inline constexpr int kTerms = kStrengths + kSeats;

using TermVector = std::array<double, kTerms>;
using TermFlags = std::array<bool, kTerms>;
// How a pairwise result's log-odds depend on each term: +1 for each of the winners' strengths
// and seats, -1 for each of the losers' (a strength on both sides cancels).
using Direction = std::array<int8_t, kTerms>;

// The distinct pairwise results of some games, each with the number of times it occurred.
struct CountedDirections {
  std::vector<Direction> directions;
  std::vector<double> counts;
};

// The pull of each term towards 0, a hundredth of one game's weight.
inline constexpr double kPrior = 0.01;

// The terms with a part in some result that occurred.
TermFlags PresentTerms(const CountedDirections& results);

// An orthonormal basis of the space the results' directions span: the contrasts of terms that
// the games identify.
std::vector<TermVector> IdentifiedSpace(const CountedDirections& results);

// What a fit needs of its results besides the counts: the terms to centre on, and the space
// the games identify, where the Newton steps are solved (elsewhere only the prior acts, and
// takes every term back to 0).
struct FitSpace {
  TermFlags present{};
  std::vector<TermVector> basis;
};
FitSpace SpaceOf(const CountedDirections& results);

// The penalised maximum-likelihood log-strengths, by Newton's method from `start`: each step
// solves the local quadratic model and is halved until the likelihood rises, so it converges
// whatever the data. The strengths come out centred on the mean of the strengths present, the
// seats on the mean of the seats present; absent terms are 0. It stops when no centred term
// moves by `converged` nats; `iterations`, when given, receives the steps it took.
TermVector FitLogStrengths(const CountedDirections& results, const FitSpace& space,
                           const TermVector& start, double prior, double converged,
                           int* iterations = nullptr);

// Whether a contrast (a weighting of the terms) lies in the space of such a basis.
bool Identifies(const std::vector<TermVector>& basis, const TermVector& contrast);

double Dot(const TermVector& a, const TermVector& b);

}  // namespace korvani
