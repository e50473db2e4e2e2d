#pragma once
// UIRenderer: draws every root canvas into the overlay pass, in canvas order and, inside a
// canvas, in tree order (later is on top). Scroll views clip their content with the batch's
// clip rectangles.
//
// World-space canvases are drawn in the overlay too, flattened to the screen through their
// canvas's view-projection at its centre: exact for orthographic cameras, close for labels
// under a perspective one; they are not depth-tested against the 3D scene.

namespace mm {

class Batch2D;
class Canvas;

class UIRenderer {
public:
    // Registers the overlay pass (once, however often it is called); it keeps the canvases'
    // screen size in step with the renderer's.
    static void Install(int overlayOrder = 100);
    static void Uninstall();

    // Draws all canvases into a batch that is already begun in window pixels, y up.
    static void Draw(Batch2D& batch);
    static void DrawCanvas(Batch2D& batch, Canvas& canvas);
};

}  // namespace mm
