// bare_window: opens an SDL2 window with the game's GLES 3.0 context attributes, clears and swaps
// one frame, says so on stdout and exits. It is what start-up time is compared against, so it
// does nothing the game's window does not also have to do.
//
//     SDL_VIDEODRIVER=offscreen bare_window

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <initializer_list>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kMultisamples = 4;

// The attributes engine/platform/Window.cpp asks for; a cheaper context would flatter the game.
void SetContextAttributes(int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
}

}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_window: video init failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Multisampled first, then without, as the game does.
    for (int samples : {kMultisamples, 0}) {
        SetContextAttributes(samples);
        window =
            SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) break;
        if (window) SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!context) {
        std::fprintf(stderr, "bare_window: no OpenGL ES 3.0 context: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Not waited for with glFinish: the game's swaps are not either, so both are timed alike.
    SDL_GL_SwapWindow(window);
    GLenum error = glGetError();
    std::printf("[Bare Window] First frame swapped on the %s video driver\n", SDL_GetCurrentVideoDriver());
    std::fflush(stdout);

    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (error != GL_NO_ERROR) {
        std::fprintf(stderr, "bare_window: GL error 0x%x\n", error);
        return 1;
    }
    return 0;
}
