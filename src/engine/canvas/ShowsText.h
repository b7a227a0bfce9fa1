#pragma once

#include <string>

namespace zorvan {

/// A graphic that shows text says what it shows, for tools and tests that read the screen as a player would.
class ShowsText {
public:
    virtual ~ShowsText() = default;
    /// The text as drawn: tags left out, cut where the typewriter has got to.
    virtual std::string DisplayedText() const = 0;
};

} // namespace zorvan
