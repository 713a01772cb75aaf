/*
 * Declares the table of function pointers through which the renderer calls GL. The list macro
 * names each entry once, as a pointer type and a name without its gl prefix; GlFunctions applies
 * the list to declare the members and LoadGl applies it again to fetch them, so the two cannot
 * drift apart. LoadGl has to succeed before anything is called through Gl(), because the entries
 * are null until then. A further GL function needs just one more line in the list, but it must
 * exist in both kinds of context, as one missing name makes LoadGl fail.
 */
#pragma once

// Has to stand before the include: with 0, gl3.h leaves out its function prototypes and supplies
// just the types, the constants and the PFNGL pointer types. A direct glClear(...) then does not
// compile, and callers have to write Gl().Clear(...). If gl3.h was already included earlier in the
// same source, its include guard skips it here and this setting comes too late.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

#include <string>

namespace Render {

// Every GL entry point the renderer calls. GL 3.3 core and GLES 3.0 share all of them, so one table serves
// both contexts; the entries are fetched from the context at run time.
#define BRIMLOW_GL_FUNCTIONS(X)                                    \
    X(PFNGLGETSTRINGPROC, GetString)                               \
    X(PFNGLGETINTEGERVPROC, GetIntegerv)                           \
    X(PFNGLGETERRORPROC, GetError)                                 \
    X(PFNGLVIEWPORTPROC, Viewport)                                 \
    X(PFNGLSCISSORPROC, Scissor)                                   \
    X(PFNGLENABLEPROC, Enable)                                     \
    X(PFNGLDISABLEPROC, Disable)                                   \
    X(PFNGLCLEARCOLORPROC, ClearColor)                             \
    X(PFNGLCLEARPROC, Clear)                                       \
    X(PFNGLDEPTHMASKPROC, DepthMask)                               \
    X(PFNGLDEPTHFUNCPROC, DepthFunc)                               \
    X(PFNGLCOLORMASKPROC, ColorMask)                               \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate)               \
    X(PFNGLCULLFACEPROC, CullFace)                                 \
    X(PFNGLFRONTFACEPROC, FrontFace)                               \
    X(PFNGLGENBUFFERSPROC, GenBuffers)                             \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                       \
    X(PFNGLBINDBUFFERPROC, BindBuffer)                             \
    X(PFNGLBUFFERDATAPROC, BufferData)                             \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                       \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)             \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                   \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)   \
    X(PFNGLDISABLEVERTEXATTRIBARRAYPROC, DisableVertexAttribArray) \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)           \
    X(PFNGLVERTEXATTRIB1FPROC, VertexAttrib1f)                     \
    X(PFNGLVERTEXATTRIB2FPROC, VertexAttrib2f)                     \
    X(PFNGLVERTEXATTRIB3FPROC, VertexAttrib3f)                     \
    X(PFNGLVERTEXATTRIB4FPROC, VertexAttrib4f)                     \
    X(PFNGLDRAWELEMENTSPROC, DrawElements)                         \
    X(PFNGLDRAWARRAYSPROC, DrawArrays)                             \
    X(PFNGLCREATESHADERPROC, CreateShader)                         \
    X(PFNGLSHADERSOURCEPROC, ShaderSource)                         \
    X(PFNGLCOMPILESHADERPROC, CompileShader)                       \
    X(PFNGLGETSHADERIVPROC, GetShaderiv)                           \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)                 \
    X(PFNGLDELETESHADERPROC, DeleteShader)                         \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram)                       \
    X(PFNGLATTACHSHADERPROC, AttachShader)                         \
    X(PFNGLLINKPROGRAMPROC, LinkProgram)                           \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                         \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)               \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                       \
    X(PFNGLUSEPROGRAMPROC, UseProgram)                             \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)             \
    X(PFNGLUNIFORM1IPROC, Uniform1i)                               \
    X(PFNGLUNIFORM1FPROC, Uniform1f)                               \
    X(PFNGLUNIFORM2FPROC, Uniform2f)                               \
    X(PFNGLUNIFORM3FPROC, Uniform3f)                               \
    X(PFNGLUNIFORM4FPROC, Uniform4f)                               \
    X(PFNGLUNIFORMMATRIX3FVPROC, UniformMatrix3fv)                 \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)                 \
    X(PFNGLGENTEXTURESPROC, GenTextures)                           \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures)                     \
    X(PFNGLBINDTEXTUREPROC, BindTexture)                           \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                       \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D)                             \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri)                       \
    X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)                     \
    X(PFNGLPIXELSTOREIPROC, PixelStorei)                           \
    X(PFNGLREADPIXELSPROC, ReadPixels)                             \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers)                   \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers)             \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer)                   \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer)   \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus)     \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers)                 \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers)           \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer)                 \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage)           \
    X(PFNGLFINISHPROC, Finish)

/// The GL entry points of the current context.
struct GlFunctions {
// Turns one list entry into one member: X(PFNGLCLEARPROC, Clear) becomes "PFNGLCLEARPROC Clear =
// nullptr;". The members are plain pointers, so LoadGl can fill a local table and copy it over in
// one assignment.
#define BRIMLOW_GL_DECLARE(type, name) type name = nullptr;
    // The type and the name of an entry have to belong together, since LoadGl casts whatever
    // address it gets to the listed type without a check. The name also has to match GL's spelling
    // after the prefix: Clear is looked up as "glClear". A misspelt name still compiles here and
    // shows up only at run time, as the missing name LoadGl reports.
    BRIMLOW_GL_FUNCTIONS(BRIMLOW_GL_DECLARE)
#undef BRIMLOW_GL_DECLARE
};

/// The table of the context made current by the window; calling it without one is a programming error.
GlFunctions& Gl();

/// Fills the table through `lookup` (the windowing library's address query). False with the first missing
/// name when the context lacks an entry point.
bool LoadGl(void* (*lookup)(const char* name), std::string& missing);

}  // namespace Render
