/*
 * Splits a quad into two triangles along its upper-left to lower-right diagonal and appends their
 * six vertices.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void AddQuad(UiMesh& mesh, const UiVertex (&c)[4]) {
    const UiVertex& lowerLeft = c[0];
    const UiVertex& upperLeft = c[1];
    const UiVertex& upperRight = c[2];
    const UiVertex& lowerRight = c[3];
    mesh.insert(mesh.end(), {upperLeft, upperRight, lowerRight, lowerRight, lowerLeft, upperLeft});
}

}  // namespace engine
