/*
 * Keeps the elements of a style in runs of RunLength that are allocated on the first non-const
 * access; a null run reads as empty elements. The assignments keep the runs this style already has
 * and take or copy only those it lacks.
 */
#include "core/LabelModel.h"

#include <utility>

namespace {

const StyleElement& EmptyElement()
{
    static const StyleElement empty;
    return empty;
}

}  // namespace

StyleElements::StyleElements(const StyleElements& other)
{
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (other.runs_[r])
            runs_[r] = std::make_unique<Run>(*other.runs_[r]);
    }
}

// Runs this style already has are assigned in place, so that references into it stay valid;
// a run the other style has not written becomes empty elements.
StyleElements& StyleElements::operator=(const StyleElements& other)
{
    if (this == &other)
        return *this;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (!other.runs_[r]) {
            if (runs_[r])
                runs_[r]->fill(StyleElement{});
        } else if (runs_[r]) {
            *runs_[r] = *other.runs_[r];
        } else {
            runs_[r] = std::make_unique<Run>(*other.runs_[r]);
        }
    }
    return *this;
}

StyleElements& StyleElements::operator=(StyleElements&& other) noexcept
{
    if (this == &other)
        return *this;
    for (std::size_t r = 0; r < runs_.size(); ++r) {
        if (!other.runs_[r]) {
            if (runs_[r])
                runs_[r]->fill(StyleElement{});
        } else if (runs_[r]) {
            *runs_[r] = std::move(*other.runs_[r]);
        } else {
            // Taking the run over leaves null in other's slot; where both have a run, the elements
            // are moved one by one, so references into this style stay valid.
            runs_[r] = std::move(other.runs_[r]);
        }
    }
    return *this;
}

const StyleElement& StyleElements::operator[](std::size_t i) const
{
    Q_ASSERT(i < size());
    const std::unique_ptr<Run>& run = runs_[i / RunLength];
    // A reference got from an unwritten run is to the shared empty element and does not follow a
    // later write.
    return run ? (*run)[i % RunLength] : EmptyElement();
}

StyleElement& StyleElements::operator[](std::size_t i)
{
    Q_ASSERT(i < size());
    std::unique_ptr<Run>& run = runs_[i / RunLength];
    if (!run)
        run = std::make_unique<Run>();
    return (*run)[i % RunLength];
}
