#pragma once
// ShapeRenderer: a signed-distance shape in the world (markers, shadows, highlights), centred on
// its object in the transform's XY plane.

#include "engine/render/Batch2D.h"
#include "engine/render/Renderer.h"

namespace mm {

enum class ShapeKind { RoundedRect, Circle, Ring, Polygon, Star };

class ShapeRenderer : public Renderer {
public:
    ShapeKind kind = ShapeKind::Circle;
    glm::vec2 size{1};        // world units; circles, rings, polygons and stars use size.x as diameter
    float cornerRadius = 0;   // rounded rectangles
    float thickness = 0.1f;   // rings
    int sides = 5;            // polygon sides, star points
    float innerRatio = 0.5f;  // stars
    float rotation = 0;       // degrees, polygons and stars
    ShapeStyle style;

    void Collect(RenderContext& context) override;
};

}  // namespace mm
