#pragma once
// Golden images: a drawn frame, downscaled, compared with the PNG committed under tests/golden/
// with a tolerance. MM_UPDATE_GOLDEN=1 rewrites the PNG instead; a mismatch leaves the drawn
// frame beside the test ("<name>_actual.png") for a look.

#include "engine/render/Bitmap.h"

#include <string>

namespace mm {

// `goldenPath` is relative to tests/golden/. Returns an empty text on a match, else what differs.
std::string CompareWithGolden(const Bitmap& frame, const std::string& goldenPath, int width, int height);

}  // namespace mm
