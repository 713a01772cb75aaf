/*
 * Owns the single GL function table and fills it by looking up each listed name.
 */
#include "platform/render/Gl.h"

namespace Render {

GlFunctions& Gl() {
    static GlFunctions functions;
    return functions;
}

bool LoadGl(void* (*lookup)(const char* name), std::string& missing) {
    // Filled aside and assigned only when complete, so a missing name leaves the shared table as
    // it was.
    GlFunctions loaded;
#define BRIMLOW_GL_LOAD(type, name)                           \
    loaded.name = reinterpret_cast<type>(lookup("gl" #name)); \
    if (!loaded.name) {                                       \
        missing = "gl" #name;                                 \
        return false;                                         \
    }
    BRIMLOW_GL_FUNCTIONS(BRIMLOW_GL_LOAD)
#undef BRIMLOW_GL_LOAD
    Gl() = loaded;
    return true;
}

}  // namespace Render
