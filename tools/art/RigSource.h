#pragma once

#include "ArtSource.h"
#include "Atlas.h"

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// One picture that a rig asks for: the named layers of its frame (or groups of a standalone source) drawn on their
/// own, in a state.
struct RigPicture {
    std::string name;
    std::vector<std::string> layers;
    std::string expression;
    bool damaged = false;
    bool model = false;
    bool mirror = false;
};

/// The drawing that a rig's pictures are cut from: `view` (x, y, width, height in frame units) drawn at
/// `width` x `height` pixels.
struct RigCanvas {
    double view[4] = {0, 0, 1, 1};
    int width = 1;
    int height = 1;
};

/// A rig source (content/art/rigs/*.xml): the engine's skeleton (`<Skeleton>`) or layered model (`<Figure>`)
/// markup, with what the composer fills in per look:
///
/// - `<vars when-class="DD" shot="0.2"/>` before the markup: holes for the markup, picked when every `when-` value
///   matches the look (later ones win); the look's own values come first.
/// - `{name}` holes in any attribute; `<Repeat over="expressions" skip="Idel">` repeats its content for every
///   expression but the skipped ones, with `{expression}` set.
/// - `at="x y"` on bones and parts: where they sit in frame units, instead of `x` and `y`; `at="@name:right"` puts
///   one on the right end of what the attachment or part `name` draws (also `left`, `top`, `bottom`, `center`).
///   The first bone or part is the origin. Parents of placed bones stay unturned and unscaled.
/// - `layers="head face"` on attachments and figure parts: the picture they show, with `expression`, `damaged`,
///   `model` (layers only a model shows) and `mirror`. The composer sets `sprite`, the position and `size`. A
///   picture that draws nothing is an error, unless it is `optional`: then the attachment is left out (a part
///   shows nothing).
///
/// The root's `unit` is frame units per skeleton unit, or "px" for one drawn pixel.
class RigSource {
public:
    static std::shared_ptr<const RigSource> Load(const std::filesystem::path& file, const std::string& label);

    /// What one bundle needs: the resolved markup and the pictures to draw.
    struct Plan {
        std::shared_ptr<pugi::xml_document> doc;
        std::vector<RigPicture> pictures;
        std::string where;
    };
    /// Fills the holes with `vars` and unrolls the repeats. Throws with the file and line of a hole that no value
    /// fills.
    Plan Resolve(const Vars& vars, const std::vector<std::string>& expressions, const std::string& where) const;

    /// The engine file for the cuts: ".rig" text for a skeleton, ".figure" text for a figure, named `name`, its
    /// pictures named "`prefix`/picture". Checked with the engine's own reader; errors go to `error`.
    std::string Finish(const Plan& plan, const std::vector<Cut>& cuts, const RigCanvas& canvas, const std::string& name,
                       const std::string& prefix, std::string& error) const;

    bool IsFigure() const { return figure; }
    std::string Extension() const { return figure ? ".figure" : ".rig"; }

private:
    std::string label;
    pugi::xml_document source;
    bool figure = false;
    std::string unit;
    double unitSize = 1;
};

} // namespace zorvan
