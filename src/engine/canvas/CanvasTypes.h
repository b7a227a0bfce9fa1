#pragma once

namespace zorvan {

class TypeRegistry;

/// Registers every canvas component (rectangles, canvases, groups, images, masks, controls, scroll views, virtual
/// lists and layouts) under its type name, so that templates can name them. Calling it again does nothing.
void RegisterCanvasTypes(TypeRegistry& registry);

} // namespace zorvan
