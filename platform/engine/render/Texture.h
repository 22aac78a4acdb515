#pragma once

#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/PreparedPicture.h"

namespace engine {

/// A picture for the GPU, filtered linearly and clamped to its edges. One pixel is one design point, and texture
/// coordinate (0, 0) is the top left. It is uploaded only when a frame is drawn, so it can be made and measured
/// without a window.
class Texture : public RefCounted {
public:
    static Ref<Texture> create(Image image);
    /// From the bytes of a picture file; null when they are not one. While there is a window, the picture is decoded on
    /// the shared workers from now on; without one, when it is uploaded.
    static Ref<Texture> createFromEncoded(std::string bytes);
    /// With undefined content, to be drawn into.
    static Ref<Texture> createBlank(int width, int height);
    explicit Texture(Size size) : _size(size) {}
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// Whether frames leave out the pictures that are not yet ready rather than wait for them: set by the director
    /// for the frames that show more than a shut cover.
    static void deferPictures(bool defer);
    static bool arePicturesDeferred();

    /// Known from the file's header, before its picture is decoded.
    Size getSize() const { return _size; }
    /// Whether its picture is still to be decoded, or to be wholly uploaded.
    bool isPending() const { return _decoding || _strips; }
    /// Whether a frame may draw it now: always, unless pictures are deferred and it is pending.
    bool isDrawable() const { return !isPending() || !arePicturesDeferred(); }
    /// Goes on uploading its picture, strip by strip, until `deadline`, once the workers have decoded it; tells whether
    /// it is still pending. Needs the GL context.
    bool uploadUntil(std::chrono::steady_clock::time_point deadline);
    /// Whether the workers have yet to finish its picture, which `upload` would then decode or wait for.
    bool isDecoding() const;
    /// Decodes its picture here when no worker has started on it.
    void decodeHereUnlessStarted();
    /// Until its picture is decoded, for a caller that has nothing to show meanwhile.
    void waitForPicture() const;
    /// Whether every pixel is known to be opaque; false before the upload.
    bool isOpaque() const { return _opaque; }
    /// Whether every pixel that a quad with these texture coordinates shows, filtered with its neighbours, is known to
    /// be opaque; false before the upload.
    bool isOpaqueWithin(const Rect& texCoords) const;
    /// Replaces the pixels whose top left is at (x, y).
    void write(int x, int y, Image patch);

    /// These need the GL context. The decoded pixels, once uploaded, are freed by a worker.
    void upload();
    void bind();
    unsigned getGLName();

private:
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    /// A picture's pixels and the first of its rows still to be uploaded.
    struct Strips {
        explicit Strips(PreparedPicture taken) : pixels(std::move(taken)) {}

        PreparedPicture pixels;
        int nextRow = 0;
    };

    void allocate();
    void allocateStorage();
    void uploadStrips(std::chrono::steady_clock::time_point deadline);
    PreparedPicture takePixels();

    Size _size;
    std::string _encoded;
    Image _image;
    std::unique_ptr<PendingPicture> _decoding;
    std::unique_ptr<Strips> _strips;
    OpaqueCells _opaqueCells;
    std::vector<Patch> _patches;
    unsigned _name = 0;
    unsigned _context = 0;
    bool _opaque = false;
};

}  // namespace engine
