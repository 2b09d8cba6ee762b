// Triangulation by the GLU tessellator, which needs no graphics context.
#include "engine/geometry/Mesher.h"

#include "engine/core/Error.h"

#include <GL/glu.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

// What the callbacks share during one triangulation. It reaches them as their last argument,
// through the pointer given to gluTessBeginPolygon.
struct Job {
    Triangulation Result;
    GLenum Failure = GL_NO_ERROR;
};

// The tessellator knows a vertex by an opaque pointer, and takes null for "none".
void* ToToken(std::size_t index) {
    // Adding one keeps index 0 from becoming null; ToIndex takes it off again.
    return reinterpret_cast<void*>(index + 1);
}

int ToIndex(void* token) {
    return static_cast<int>(reinterpret_cast<std::uintptr_t>(token) - 1);
}

// Three calls in a row make one triangle.
void OnVertex(void* token, Job* job) {
    job->Result.Triangles.push_back(ToIndex(token));
}

// Called where edges cross or points coincide. The new vertex goes to the end of the list and its
// token is the size before that, so earlier indices stay valid.
void OnCrossing(const GLdouble position[3], void**, const GLfloat*, void** token, Job* job) {
    *token = ToToken(job->Result.Vertices.size());
    job->Result.Vertices.emplace_back(position[0], position[1]);
}

// Only notes the code; Triangulate throws once the tessellator has returned.
void OnFailure(GLenum code, Job* job) {
    job->Failure = code;
}

// Asking for edge flags is how one asks for separate triangles in place of fans and strips.
void OnEdgeFlag(GLboolean) {}

template <class Function>
void Listen(GLUtesselator* tessellator, GLenum event, Function* function) {
    gluTessCallback(tessellator, event, reinterpret_cast<_GLUfuncptr>(function));
}

} // namespace

Triangulation Mesher::Triangulate(Contour contour) const {
    // The owner deletes the tessellator also when a throw below leaves a polygon half described.
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), &gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    Listen(tessellator, GLU_TESS_VERTEX_DATA, &OnVertex);
    Listen(tessellator, GLU_TESS_COMBINE_DATA, &OnCrossing);
    Listen(tessellator, GLU_TESS_ERROR_DATA, &OnFailure);
    Listen(tessellator, GLU_TESS_EDGE_FLAG, &OnEdgeFlag);
    // A fixed normal spares the tessellator from working one out and makes the winding independent
    // of the contour's direction.
    gluTessNormal(tessellator, 0, 0, 1);

    // The contour's points come first, so their indices are also their places in Vertices. Four
    // points whose edges cross once get the crossing as vertex 4.
    Job job{.Result = {.Vertices = {contour.begin(), contour.end()}}};
    gluTessBeginPolygon(tessellator, &job);
    gluTessBeginContour(tessellator);
    for (std::size_t index = 0; index < contour.size(); ++index) {
        GLdouble position[] = {contour[index].x, contour[index].y, 0};
        if (!std::isfinite(position[0]) || !std::isfinite(position[1])) {
            throw Error("Point {} of the polygon is not finite", index);
        }
        gluTessVertex(tessellator, position, ToToken(index));
    }
    gluTessEndContour(tessellator);
    gluTessEndPolygon(tessellator);

    if (job.Failure != GL_NO_ERROR) {
        throw Error("The polygon cannot be triangulated: {}",
                    reinterpret_cast<const char*>(gluErrorString(job.Failure)));
    }
    // A member of a local is not moved by a plain return, so without std::move both lists would be
    // copied.
    return std::move(job.Result);
}

} // namespace engine
