// art_preview: draws the cars, boxes, board props, icons and effects into PNG sheets (--out DIR).
// Runs on SDL's offscreen driver; nothing it writes belongs in the repository.

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextLayout.h"
#include "src/art/BoardEffects.h"
#include "src/art/BoardProps.h"
#include "src/art/CarIcon.h"
#include "src/art/CarModel.h"
#include "src/art/CarStyle.h"
#include "src/art/Icons.h"
#include "src/art/MeshSnapshot.h"

#include <CLI/CLI.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace mm;

namespace {

constexpr Color kBoard = Color::Hex(0x8A93A6);
constexpr Color kLabel = Color::Hex(0x27344F);

// White text with a dark outline stays readable on both the light and the dark backgrounds of the
// sheets.
TextStyle Label(int size, TextAlign align = TextAlign::Center) {
    TextStyle style;
    style.pixelSize = size;
    style.color = Color::White();
    style.outlineWidth = 2;
    style.outlineColor = kLabel;
    style.align = align;
    return style;
}

// Draws a sheet into a texture of its own size (any size, unlike the window) and saves it.
bool SaveSheet(glm::ivec2 size, const std::string& path, const Color& background,
               const std::function<void(Batch2D&)>& draw) {
    auto target = RenderTexture::Create(size.x, size.y);
    RenderDevice& device = RenderSystem::Device();
    PassDesc pass;
    pass.target = target->TargetHandle();
    pass.size = size;
    pass.viewport = {0, 0, size.x, size.y};
    pass.clearColor = background;
    device.BeginPass(pass);
    Batch2D batch;
    // One unit is one pixel and y grows upwards from the bottom edge. Sheets that fill their rows
    // from the top therefore subtract from size.y.
    batch.Begin(glm::ortho(0.f, float(size.x), 0.f, float(size.y)), pass.viewport);
    draw(batch);
    // The batch has to be ended before ReadPixels, because this is where its draws are handed to
    // the device.
    batch.End(device);
    std::optional<Bitmap> pixels = target->ReadPixels();
    // A failed read and a failed write end the same way: false goes back to main, which then skips
    // the remaining sheets.
    if (!pixels || !pixels->SavePng(path)) {
        Log::Error("[Art Preview] could not write {}", path);
        return false;
    }
    Log::Info("[Art Preview] wrote {}", path);
    return true;
}

// Draws one cell per car level from 1 to levels, then a last cell with the locked picture. It
// needs at least one level, which the range check on --levels ensures.
bool CarSheet(const std::string& out, int levels) {
    constexpr int kColumns = 6;
    constexpr glm::vec2 kCell{200, 170};
    // Rounds up, counting the extra locked cell: 11 levels make 12 cells and (12 + 5) / 6 = 2
    // rows, while 12 levels make 13 cells and 3 rows.
    int rows = (levels + 1 + kColumns - 1) / kColumns;
    glm::ivec2 size(int(kCell.x) * kColumns, int(kCell.y) * rows);
    std::vector<Sprite> icons;
    // Starts above any expected triangle count, so the first car replaces both values.
    int fewest = 1 << 30, most = 0;
    for (int level = 1; level <= levels; ++level) {
        icons.push_back(CarIcon::Get(level));
        // This mesh is built just for its triangle count; the picture on the sheet comes from
        // CarIcon.
        int triangles = BuildCarMesh(level)->TriangleCount();
        fewest = std::min(fewest, triangles);
        most = std::max(most, triangles);
    }
    Log::Info("[Art Preview] {} car levels, {} to {} triangles each", levels, fewest, most);
    Sprite locked = CarIcon::Get(levels, true);
    return SaveSheet(size, out + "/cars.png", kBoard, [&](Batch2D& batch) {
        // The loop includes i == levels on purpose: that step draws the locked cell, for which
        // icons has no entry.
        for (int i = 0; i <= levels; ++i) {
            int column = i % kColumns, row = i / kColumns;
            // The lower left corner of the cell. Row 0 is at the top, so on a sheet 340 high its
            // corner is at y = 170 and that of row 1 at y = 0.
            glm::vec2 corner(column * kCell.x, size.y - (row + 1) * kCell.y);
            // A margin of 6 on each side turns the 200 by 170 cell into a panel of 188 by 158,
            // with 12 pixels between neighbours.
            batch.DrawRoundedRect({corner.x + 6, corner.y + 6, kCell.x - 12, kCell.y - 12}, 14,
                                  {Color::Hex(0x9AA3B5), Color::Hex(0x7A8396), 3});
            // About the size a car takes on the board: 120 px long on a 720 px wide screen.
            Rect picture = Rect::FromCenter(corner + glm::vec2(kCell.x / 2, kCell.y / 2 + 10), {160, 120});
            // icons counts from 0 and car levels from 1, so icons[i] shows level i + 1.
            if (i < levels) {
                batch.DrawSprite(icons[i], picture);
                CarStyle style = CarStyle::ForLevel(i + 1);
                batch.DrawText(fmt::format("{} {}", i + 1, CarBodyName(style.body)),
                               {corner.x, corner.y + 8, kCell.x, 30}, Label(20));
            } else {
                batch.DrawSprite(locked, picture);
                batch.DrawText("????", {corner.x, corner.y + 8, kCell.x, 30}, Label(24));
            }
        }
    });
}

// Big pictures of a few cars, to judge the details.
bool ShowcaseSheet(const std::string& out) {
    // Twelve levels fill the grid of 4 by 3 exactly. A thirteenth would get a corner at y = 900 -
    // 4 * 300 = -300, below the sheet, so a longer list needs a larger size.
    const int levels[] = {1, 5, 10, 15, 19, 24, 27, 30, 33, 36, 39, 40};
    constexpr glm::ivec2 kPicture{400, 300};
    std::vector<std::shared_ptr<RenderTexture>> pictures;
    // Rendered at 400 by 300 apiece, the size at which they are drawn. The vector keeps the
    // textures alive until SaveSheet has finished with them.
    for (int level : levels) pictures.push_back(CarIcon::Render(level, false, kPicture));
    glm::ivec2 size(kPicture.x * 4, kPicture.y * 3);
    return SaveSheet(size, out + "/showcase.png", kBoard, [&](Batch2D& batch) {
        for (size_t i = 0; i < pictures.size(); ++i) {
            // i / 4 is a whole-number division done before the cast, which gives the row. Picture
            // 5 is in column 1 of row 1, so its corner is (400, 900 - 600) = (400, 300).
            glm::vec2 corner(float(i % 4) * kPicture.x, float(size.y) - float(i / 4 + 1) * kPicture.y);
            batch.DrawSprite(pictures[i]->AsSprite(),
                             {corner.x, corner.y, float(kPicture.x), float(kPicture.y)});
            batch.DrawText(fmt::format("{}", levels[i]), {corner.x + 10, corner.y + 10, 80, 40},
                           Label(30, TextAlign::Left));
        }
    });
}

// The mesh stays with its name because PropSheet uses it twice, for the snapshot and for the
// triangle count in the caption.
struct Prop {
    const char* name;
    std::shared_ptr<Mesh> mesh;
};

// The order here is the order on the sheet, left to right from the top row. PropSheet has room for
// eight props in 4 columns and 2 rows; a ninth needs another row there.
std::vector<Prop> Props() {
    return {{"RandomBox", BuildBoxMesh(BoxEnums::BoxId::RandomBox)},
            {"RewardBox", BuildBoxMesh(BoxEnums::BoxId::RewardBox)},
            {"ShopBox", BuildBoxMesh(BoxEnums::BoxId::ShopBox)},
            {"Parking cell", BuildParkingCellMesh()},
            {"Trash can", BuildTrashCanMesh()},
            {"Drop zone", BuildDropZoneMesh()},
            {"Track piece", BuildTrackPieceMesh(3)},
            {"Finish line", BuildFinishLineMesh()}};
}

bool PropSheet(const std::string& out) {
    constexpr glm::ivec2 kPicture{300, 260};
    std::vector<Prop> props = Props();
    std::vector<std::shared_ptr<RenderTexture>> pictures;
    for (Prop& prop : props) {
        // Every prop gets its own texture, since they are drawn together later, when the snapshots
        // have already been taken.
        pictures.push_back(RenderTexture::Create(kPicture.x, kPicture.y));
        RenderMeshSnapshot(*prop.mesh, *pictures.back());
    }
    glm::ivec2 size(kPicture.x * 4, kPicture.y * 2);
    return SaveSheet(size, out + "/props.png", kBoard, [&](Batch2D& batch) {
        for (size_t i = 0; i < props.size(); ++i) {
            glm::vec2 corner(float(i % 4) * kPicture.x, float(size.y) - float(i / 4 + 1) * kPicture.y);
            // Raised by 20 pixels and shortened by the same amount, which leaves a strip at the
            // bottom of the cell for the caption and keeps the top inside the cell.
            batch.DrawSprite(pictures[i]->AsSprite(),
                             {corner.x, corner.y + 20, float(kPicture.x), float(kPicture.y) - 20});
            batch.DrawText(fmt::format("{} ({} tris)", props[i].name, props[i].mesh->TriangleCount()),
                           {corner.x, corner.y + 4, float(kPicture.x), 30}, Label(20));
        }
    });
}

bool IconSheet(const std::string& out) {
    // kinds and names are matched by index, so a new icon has to be added to both at the same
    // place. The sheet widens by itself: nine kinds at 150 pixels make 1350.
    const IconKind kinds[] = {IconKind::Coin,       IconKind::Diamond,   IconKind::Star,
                              IconKind::Experience, IconKind::Lightning, IconKind::Gift,
                              IconKind::Coca,       IconKind::Lock,      IconKind::Ad};
    const char* names[] = {"Coin", "Diamond", "Star", "Experience", "Lightning",
                           "Gift", "Coca",    "Lock", "Ad"};
    const float sizes[] = {128, 64, 32};
    constexpr float kColumn = 150;
    glm::ivec2 size(int(kColumn * std::size(kinds)), 520);
    return SaveSheet(size, out + "/icons.png", kBoard, [&](Batch2D& batch) {
        // A dark strip from y = 0 to 150 and a light one from 150 to 260 show how the icons stand
        // out on both; above them is the board colour.
        batch.DrawQuad(Rect(0, 0, float(size.x), 150), Color::Hex(0x1F2A44));
        batch.DrawQuad(Rect(0, 150, float(size.x), 110), Color::Hex(0xF4F6FB));
        for (size_t i = 0; i < std::size(kinds); ++i) {
            // The middle of the column: icon 2 is centred at 150 * 2.5 = 375.
            float x = kColumn * (i + 0.5f);
            DrawIcon(batch, kinds[i], {x, 420}, sizes[0]);
            DrawIcon(batch, kinds[i], {x, 310}, sizes[1]);
            // On the light strip the medium and the small size sit side by side, shifted left and
            // right of the column's middle.
            DrawIcon(batch, kinds[i], {x - 25, 205}, sizes[1]);
            DrawIcon(batch, kinds[i], {x + 30, 205}, sizes[2]);
            DrawIcon(batch, kinds[i], {x, 95}, sizes[1]);
            batch.DrawText(names[i], {x - kColumn / 2, 480, kColumn, 30}, Label(22));
        }
        // Payout texts at two sizes, one in each half of the sheet, at the foot of the dark strip.
        batch.DrawText("+12.5K", {0, 10, float(size.x) / 2, 60}, BoardEffects::PayoutText(44));
        batch.DrawText("+3.75 aa", {float(size.x) / 2, 10, float(size.x) / 2, 60},
                       BoardEffects::PayoutText(32));
    });
}

// Effects mid-burst, seen by an orthographic camera over a strip of world.
bool EffectSheet(const std::string& out) {
    constexpr glm::ivec2 kSize{1200, 300};
    auto target = RenderTexture::Create(kSize.x, kSize.y);
    GameObject* cameraObject = GameObject::Create("Preview Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.5f;
    camera->backgroundColor = kBoard;
    // With a target texture the camera's frame lands where ReadPixels below can fetch it, instead
    // of in the window.
    camera->targetTexture = target;
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    struct Effect {
        const char* name;
        // Besides setting up the particles, this pointer tells the effects apart: the code below
        // compares it to give the gold burst and the sparkle their special treatment.
        void (*setup)(ParticleSystem&, float);
        // Seconds to simulate before the picture is taken, chosen per effect because they unfold
        // at different speeds.
        float time;
    };
    const Effect effects[] = {{"Firework", BoardEffects::Firework, 0.25f},
                              {"Sunshine", BoardEffects::Sunshine, 0.3f},
                              {"Star sparkle", BoardEffects::StarSparkle, 0.6f},
                              {"Gold burst", BoardEffects::GoldBurst, 0.3f}};
    std::vector<GameObject*> objects;
    // The four effects stand 2.2 apart, at x = -4, -1.8, 0.4 and 2.6, which leaves the right end
    // free for the speed trail.
    float x = -4;
    for (const Effect& effect : effects) {
        GameObject* object = GameObject::Create(effect.name);
        // The gold burst starts 1.2 below the others.
        object->GetTransform()->SetPosition({x, effect.setup == BoardEffects::GoldBurst ? -1.2f : 0, 0});
        auto* system = object->AddComponent<ParticleSystem>();
        effect.setup(*system, 1);
        system->Play();
        // The sparkle trails a star moving to the right, as on its way to the bar.
        for (float t = 0; t < effect.time; t += 1 / 60.f) {
            // The object moves before each step, so particles come out along its path. Over 0.6
            // seconds, about 36 steps, it travels roughly 0.9 to the right and 0.3 up.
            if (effect.setup == BoardEffects::StarSparkle)
                object->GetTransform()->Translate({1.5f / 60, 0.5f / 60, 0});
            system->Simulate(1 / 60.f);
        }
        objects.push_back(object);
        x += 2.2f;
    }
    GameObject* car = GameObject::Create("Trail");
    auto* trail = car->AddComponent<ParticleSystem>();
    BoardEffects::SpeedTrail(*trail, Color::Hex(0x4CC9F0), 1);
    trail->Play();
    // Moves and simulates in turn, as with the sparkle, because a trail needs an emitter in
    // motion. Forty steps lead from (4.2, -1) to (5.76, 0.95) in about two thirds of a second.
    for (int i = 0; i < 40; ++i) {
        car->GetTransform()->SetPosition({4.2f + 0.04f * i, -1 + 0.05f * i, 0});
        trail->Simulate(1 / 60.f);
    }
    // One frame draws the whole row, so the effects must still exist and be simulated to their
    // chosen moment here.
    RenderSystem::RenderFrame();
    std::optional<Bitmap> pixels = target->ReadPixels();
    // The pixels are a copy in memory, so the scene can go now. Clearing it before the check below
    // means a failed read leaves no objects behind either.
    for (GameObject* object : objects) GameObject::Destroy(object);
    GameObject::Destroy(car);
    GameObject::Destroy(cameraObject);
    if (!pixels) return false;
    // The pixels become a texture again so that SaveSheet can draw them with captions. The sheet
    // is 40 pixels taller than the picture, and the names go into that strip in columns of 240.
    auto texture = Texture::Create(pixels->width, pixels->height, pixels->pixels.data());
    Sprite picture = Sprite::FromTexture(texture);
    return SaveSheet({kSize.x, kSize.y + 40}, out + "/effects.png", kBoard, [&](Batch2D& batch) {
        batch.DrawSprite(picture, {0, 0, float(kSize.x), float(kSize.y)});
        const char* names[] = {"Firework", "Sunshine", "Star sparkle", "Gold burst", "Speed trail"};
        for (int i = 0; i < 5; ++i)
            batch.DrawText(names[i], {i * kSize.x / 5.f, float(kSize.y), kSize.x / 5.f, 36}, Label(22));
    });
}

// A mock of the merge board at its real size: cells of cars, boxes, the trash can and a track.
bool BoardSheet(const std::string& out) {
    constexpr glm::ivec2 kSize{720, 1280};
    constexpr float kCellPixels = 160;
    // Takes a snapshot with a given frame instead of the default view. Props that share a frame
    // keep their sizes relative to one another, as they must on a common board.
    auto snapshot = [](const std::shared_ptr<Mesh>& mesh, glm::ivec2 size, glm::vec3 frameMin,
                       glm::vec3 frameMax) {
        auto target = RenderTexture::Create(size.x, size.y);
        SnapshotView view;
        view.frameMin = frameMin;
        view.frameMax = frameMax;
        RenderMeshSnapshot(*mesh, *target, view);
        return target;
    };
    // The frame of one board cell, 1 by 1 on the ground and 0.5 high, shared by the cell, the
    // boxes and the trash can.
    glm::vec3 cellMin(-0.5f, 0, -0.5f), cellMax(0.5f, 0.5f, 0.5f);
    auto cell = snapshot(BuildParkingCellMesh(), {256, 256}, cellMin, cellMax);
    std::vector<std::shared_ptr<RenderTexture>> boxes;
    for (auto id : {BoxEnums::BoxId::RandomBox, BoxEnums::BoxId::RewardBox, BoxEnums::BoxId::ShopBox})
        boxes.push_back(snapshot(BuildBoxMesh(id), {256, 256}, cellMin, cellMax));
    auto trash = snapshot(BuildTrashCanMesh(), {256, 256}, cellMin, cellMax);
    // A long frame for the track, from -3 to 3 along z for the piece built with 6, in a texture as
    // large as its place on the sheet.
    auto track = snapshot(BuildTrackPieceMesh(6), {720, 240}, {-0.7f, 0, -3}, {0.7f, 0.3f, 3});
    // The board has 20 cells and boxes fill those left after the cars: with 18 cars, cells 18 and
    // 19 take boxes 0 and 1. Fewer than 17 cars would index past the three boxes.
    const int levels[] = {1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 15, 17, 20, 23, 26, 30, 35};
    std::vector<Sprite> cars;
    for (int level : levels) cars.push_back(CarIcon::Get(level));
    return SaveSheet(kSize, out + "/board.png", Color::Hex(0x8A93A6), [&](Batch2D& batch) {
        batch.DrawSprite(track->AsSprite(), {0, 980, 720, 240});
        // Drawn after the track so that the cars lie on top of it.
        batch.DrawSprite(CarIcon::Get(12), Rect::FromCenter({200, 1110}, {160, 120}));
        batch.DrawSprite(CarIcon::Get(27), Rect::FromCenter({480, 1110}, {160, 120}));
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 4; ++column) {
                // Four cells of 160 make 640, so a margin of 40 centres them on the 720 wide
                // screen. The first cell's centre is (120, 800), and later rows go down from
                // there.
                glm::vec2 centre(40 + kCellPixels * (column + 0.5f), 880 - kCellPixels * (row + 0.5f));
                batch.DrawSprite(cell->AsSprite(), Rect::FromCenter(centre, {kCellPixels, kCellPixels}));
                size_t index = static_cast<size_t>(row * 4 + column);
                // A car picture of 160 by 120, raised 8 pixels above the middle of its cell.
                Rect spot = Rect::FromCenter(centre + glm::vec2(0, 8), {kCellPixels, kCellPixels * 0.75f});
                if (index < cars.size())
                    batch.DrawSprite(cars[index], spot);
                else
                    batch.DrawSprite(boxes[index - cars.size()]->AsSprite(),
                                     Rect::FromCenter(centre, {140, 140}));
            }
        batch.DrawSprite(trash->AsSprite(), Rect::FromCenter({640, 60}, {120, 120}));
        DrawIcon(batch, IconKind::Coin, {60, 1250}, 40);
        batch.DrawText("1.25M", {90, 1232, 200, 40}, Label(28, TextAlign::Left));
        DrawIcon(batch, IconKind::Diamond, {400, 1250}, 40);
        batch.DrawText("125", {430, 1232, 200, 40}, Label(28, TextAlign::Left));
        batch.DrawText("+2.19K", {130, 1140, 140, 50}, BoardEffects::PayoutText(34));
    });
}

}  // namespace

// Exits with 0 when all six sheets were written, and with 1 when there is no renderer or a sheet
// failed.
int main(int argc, char** argv) {
    CLI::App app{"Renders the game's art built in code into PNG sheets"};
    std::string out = "art_preview";
    int levels = CarStyle::kDesignedLevels + 2;
    app.add_option("--out", out, "folder for the PNG sheets")->capture_default_str();
    app.add_option("--levels", levels, "car levels on the car sheet")
        ->capture_default_str()
        ->check(CLI::Range(1, 200));
    // Returns from main on a bad option or on --help, before any window is opened.
    CLI11_PARSE(app, argc, argv);

    Application::SetAssetsPath(MM_ASSET_DIR);
    WindowOptions options;
    options.title = "Art preview";
    options.mode = VideoMode::Offscreen;
    options.isVsync = false;
    options.size = {720, 1280};
    std::unique_ptr<Window> window = Window::Create(options);
    // The order matters: Initialise needs an existing window, and IsNull is asked after a
    // successful start. A null renderer counts as failure, since this tool exists to produce
    // pictures.
    if (!window || !RenderSystem::Initialise(window.get()) || RenderSystem::IsNull()) {
        Log::Error("[Art Preview] no OpenGL ES context; try SDL_VIDEODRIVER=offscreen");
        return 1;
    }
    // The first failure stops the chain, so later sheets are not tried, while those already
    // written stay in the folder.
    bool ok = CarSheet(out, levels) && ShowcaseSheet(out) && PropSheet(out) && IconSheet(out) &&
              EffectSheet(out) && BoardSheet(out);
    // The cached icons hold textures, so they are released while the renderer is still running.
    // The window outlives both calls, as it is destroyed when main returns.
    CarIcon::ClearCache();
    RenderSystem::Shutdown();
    return ok ? 0 : 1;
}
