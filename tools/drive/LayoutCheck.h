#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace zorvan {

class World;

/// Reads the canvases of `world` on a screen of `screenPixels` as a player sees them, and names every fault of their
/// layout, one line each, the objects by their paths. Only what the player can reach is read: what is drawn after
/// the topmost graphic that takes the pointer over the whole screen (a popup's dimmer, a screen's backdrop); what
/// lies under it is out of reach. Faults:
/// - A visible label's text, or the face of an object that takes taps (what the graphics draw whose taps it takes),
///   is covered: a graphic drawn after it hides it, where that graphic's colour and picture are at least half
///   opaque inside its clipping, over more than a few square units. A glow, a sheen, the clear part of a picture or
///   an invisible hit area hides nothing, and an invisible hit area has no face to hide; neither do the object's
///   own ancestors (its panel, its plate) nor what lies in its own subtree (a button's label and icon) count.
///   Whatever shows wholly inside a tappable's hit area sits on it (a caption, an icon, a small button on a card):
///   the tappable is its plate. One that takes taps over half the screen or more is a surface to tap anywhere on
///   (a map, a panel that closes when tapped), not a button, and is not checked itself. A see-through graphic over
///   the whole of the card that holds both it and a label shades the card (received, locked) and hides nothing in
///   particular.
/// - A label's text runs past its rectangle, is cut short for want of room, is clipped by a clipping rectangle or a
///   mask, or runs off the screen; or a character of it has no glyph in the font. A scroll view's viewport, or a
///   clipping rectangle marked as one, clips its items on purpose: text is measured after that clipping.
/// - A button lies partly off the screen, measured after its scroll view's viewport clips it.
/// Lengths are in canvas units; a few units of slack keep edges that merely touch, and antialiased ink, out of it.
std::vector<std::string> CheckLayout(World& world, glm::ivec2 screenPixels);

} // namespace zorvan
