/*
 * Uploads a draw list's vertices and indices and draws its batches in order, either to the window
 * or to an offscreen frame. Show and Capture first choose the target, then share paint, which
 * frees unused copies, clears to black and sets shader, texture and clip for each batch. The
 * constructor binds the shared vertex array and buffers before the vertex layout is declared,
 * because the layout is recorded in what is bound. Later calls rely on those bindings.
 */
#include "Engine/Render/Device/GraphicsDevice.h"

#include "Engine/Base/Errors.h"
#include "Engine/Render/Screen.h"

#include <GLES3/gl3.h>

namespace Veltra {
namespace {

/// The one vertex array, its two buffers and the one renderbuffer stay bound for the life of the context.
void bindSharedObjects()
{
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    glBindVertexArray(name);
    // The vertex array must be bound by now, since it is what remembers the index buffer's
    // binding.
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        glGenBuffers(1, &name);
        glBindBuffer(target, name);
    }
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
}

template <class T>
void fillBuffer(GLenum target, std::span<const T> items)
{
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

void clipTo(const Rect& clip)
{
    // Rounding both corners, not the size, lets neighbouring clips meet without a gap: 10.4 to
    // 20.6 gives start 10 and size 11, and a clip that begins at 20.6 starts at 21.
    const Vector2 min = glm::round(clip.Min());
    const Vector2 size = glm::round(clip.Max()) - min;
    glScissor(static_cast<GLint>(min.x), static_cast<GLint>(min.y), static_cast<GLsizei>(size.x),
              static_cast<GLsizei>(size.y));
}

} // namespace

GraphicsDevice::GraphicsDevice(GlWindow::Kind kind, const std::string& title)
    : _window(kind, title, Screen::Width(), Screen::Height())
{
    bindSharedObjects();
    GlPrograms::DeclareVertexLayout();
    glGenFramebuffers(1, &_offscreenFrame);

    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours arrive premultiplied, so the source is added whole. The last two factors leave the
    // target's alpha as it was, so it stays at the 1 that the clear wrote.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glClearColor(0, 0, 0, 1);
}

void GraphicsDevice::Show(const DrawList& list)
{
    if (_window.IsOnScreen()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        paint(list);
        _window.Present();
    } else {
        targetOffscreen();
        paint(list);
        // No swap follows offscreen, so this waits until the drawing is done.
        glFinish();
    }
}

std::shared_ptr<Texture> GraphicsDevice::Capture(const DrawList& list)
{
    targetOffscreen();
    paint(list);
    auto picture = std::make_shared<Texture>(Screen::Width(), Screen::Height());
    glReadPixels(0, 0, picture->Width(), picture->Height(), GL_RGBA, GL_UNSIGNED_BYTE, picture->EditBytes().data());
    return picture;
}

void GraphicsDevice::targetOffscreen()
{
    glBindFramebuffer(GL_FRAMEBUFFER, _offscreenFrame);
    if (_offscreenSize == Screen::Size())
        return;

    GLint pixels = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, Screen::Width(), Screen::Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, static_cast<GLuint>(pixels));
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error("The graphics driver cannot draw a picture of the screen's size.");
    // Stored only after the check, so a size that failed is tried again on the next call.
    _offscreenSize = Screen::Size();
}

void GraphicsDevice::paint(const DrawList& list)
{
    _textures.DropUnused();
    _programs.DropUnused();

    glViewport(0, 0, Screen::Width(), Screen::Height());
    // The scissor also limits glClear, so the last batch's clip from the previous frame must be
    // replaced first.
    clipTo(Screen::Area());
    glClear(GL_COLOR_BUFFER_BIT);

    fillBuffer(GL_ARRAY_BUFFER, list.Vertices());
    fillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.Indices());
    for (const DrawBatch& batch : list.Batches()) {
        _programs.Use(*batch.Surface, Screen::Size());
        _textures.Bind(batch.MainTexture);
        clipTo(batch.Clip.Intersection(Screen::Area()));
        // The last argument is an offset in bytes into the bound index buffer: a first index of 6
        // gives 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
    }
}

} // namespace Veltra
