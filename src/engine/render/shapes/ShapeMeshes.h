#pragma once

namespace tolvenar {

/// `Shape::ToMesh` keeps what it builds until this is called, and from then on only while someone else holds it.
void ReleaseUnusedShapeMeshes();

} // namespace tolvenar
