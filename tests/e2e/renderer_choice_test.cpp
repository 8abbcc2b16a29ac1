// Which renderer the window kit draws with on an X display without direct
// rendering (a private Xvfb): SDL's own software renderer, since OpenGL there
// is a CPU rasteriser that starts and draws slower; SDL_RENDER_DRIVER names
// another, and a name SDL does not know falls back with one line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "backends/sdl/sdl_kit.h"
#include "e2e/x_session.h"

namespace {

TEST(RendererChoice, SoftwareOnADisplayWithoutDirectRenderingUnlessNamed) {
  XSession x;
  std::string error;
  if (!x.Start(error)) GTEST_SKIP() << error;
  const char* oldDisplay = std::getenv("DISPLAY");
  const std::string keptDisplay = oldDisplay ? oldDisplay : "";
  setenv("DISPLAY", x.Display().c_str(), 1);
  SDL_setenv("SDL_VIDEODRIVER", "x11", 1);
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  struct Case {
    const char* named;
    const char* drawsWith;
    bool says;
  };
  for (const Case& c : {Case{"", "software", false}, Case{"opengl", "opengl", false},
                        Case{"no-such-renderer", "software", true}}) {
    SCOPED_TRACE(std::string("SDL_RENDER_DRIVER=") + c.named);
    SDL_setenv("SDL_RENDER_DRIVER", c.named, 1);
    SdlKit kit;
    testing::internal::CaptureStderr();
    const int started = kit.Startup();
    const std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(started, 0) << said;
    EXPECT_STREQ(kit.RendererName(), c.drawsWith);
    EXPECT_EQ(said.find("renderer no-such-renderer not available") != std::string::npos, c.says)
        << said;
    EXPECT_EQ(kit.ClearScreen(), 0);
    kit.Present();
    kit.Shutdown();
  }
  SDL_setenv("SDL_RENDER_DRIVER", "", 1);
  if (oldDisplay)
    setenv("DISPLAY", keptDisplay.c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace
