#pragma once
// The search for the largest size at which a text fits, shared by the boxes that shrink
// (core/TextBox.h) and those that wrap (core/TextWrap.h).
#include <algorithm>
#include <cmath>

// Sizes are tried in twentieths of a point (whole twips), the steps a printer page sets them in.
constexpr double SizeStepsPerPoint = 20.0;

// The smallest size a text shrinks to, in those steps: 60 % of its own size, not below 4 points,
// and never above own, its own size in the same steps.
inline int FloorSize(double points, int own)
{
    return std::min(own, static_cast<int>(std::ceil(std::max(points * 0.6, 4.0) * SizeStepsPerPoint - 1e-9)));
}

// The largest size in [low, high] for which fits holds, low when none does. Widths and heights
// grow nearly in step with the size, so the guess is mostly right or one off: the search steps
// from it, doubling its steps, and only then halves the gap.
template <typename Test>
int LargestFitting(int low, int high, int guess, Test&& fits)
{
    guess = std::clamp(guess, low, high);
    int good = low - 1;   // the largest size known to fit
    int bad = high + 1;   // the smallest size known not to
    if (fits(guess)) {
        good = guess;
        for (int step = 1; good < high; step *= 2) {
            const int t = std::min(high, good + step);
            if (!fits(t)) {
                bad = t;
                break;
            }
            good = t;
        }
    } else {
        bad = guess;
        for (int step = 1; bad > low; step *= 2) {
            const int t = std::max(low, bad - step);
            if (fits(t)) {
                good = t;
                break;
            }
            bad = t;
        }
        if (good < low)
            return low;
    }
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        if (fits(mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}
