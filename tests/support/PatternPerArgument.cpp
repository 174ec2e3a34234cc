/*
 * Chooses the pattern at each call from the argument's index and leaves the repeating to
 * recording::fillWithPattern; the returned filler owns patternFor.
 */
#include "PatternPerArgument.h"

#include <utility>

recording::BufferFiller fillWithPatternPerArgument(std::function<std::u16string(std::size_t)> patternFor) {
    return [patternFor = std::move(patternFor)](std::string_view function, std::size_t argumentIndex,
                                                char16_t* buffer, std::size_t size) {
        recording::fillWithPattern(patternFor(argumentIndex))(function, argumentIndex, buffer, size);
    };
}
