#pragma once

namespace zorvan {

class Object;

/// Lays out trees of layout groups and size fitters at once, for code that needs sizes before the frame's layout.
namespace LayoutRebuilder {

/// The highest object from `object` up whose parent's layout group places it.
Object& LayoutRoot(Object& object);
/// Lays out everything from `root` down: first all widths, then all heights.
void Rebuild(Object& root);
/// Lays out the tree that `object` belongs to, when a layout controller is at its root.
void RebuildIfNeeded(Object& object);

} // namespace LayoutRebuilder
} // namespace zorvan
