#pragma once

#include <cstddef>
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
    /// Whether a frame may draw it now: always, unless pictures are deferred and the workers are still decoding it.
    bool isDrawable() const { return !isDecoding() || !arePicturesDeferred(); }
    /// Whether the workers have yet to finish its picture, which `upload` would then decode or wait for.
    bool isDecoding() const;
    /// Hands a picture file read before there was a window to the workers, now that there is one.
    void beginDecoding();
    /// Decodes its picture here when no worker has started on it.
    void decodeHereUnlessStarted();
    /// Until its picture is decoded, for a caller that has nothing to show meanwhile.
    void waitForPicture() const;
    /// Whether every pixel is known to be opaque; false before the upload.
    bool isOpaque() const { return _opaque; }
    /// Whether every pixel that a quad with these texture coordinates shows, filtered with its neighbours, is known to
    /// be opaque; false before the upload.
    bool isOpaqueWithin(const Rect& texCoords) const;
    /// Whether every pixel that a quad with these texture coordinates shows, filtered with its neighbours, is known to
    /// be clear; false before the upload.
    bool isClearWithin(const Rect& texCoords) const;
    /// Replaces the pixels whose top left is at (x, y).
    void write(int x, int y, Image patch);

    /// These need the GL context. The upload takes storage that a texture of the same size left, where there is one,
    /// and writes the picture into it in one call.
    void upload();
    /// Sampled at the nearest pixel when `nearest`, which is cheaper and the same where each pixel drawn falls on one
    /// of the picture's; filtered linearly otherwise.
    void bind(bool nearest = false);
    unsigned getGLName();

    /// The storage that textures let go of is kept by size for the next ones, since making storage costs the game's
    /// thread about a millisecond a megabyte on a software renderer; it is deleted only here, beyond `keptBytes`, the
    /// oldest first: for frames that show only a shut cover, which may be long. Needs the GL context.
    static void deleteSpareStorage(std::size_t keptBytes);
    /// The bytes of storage kept so far.
    static std::size_t spareStorageBytes();

private:
    struct Patch {
        int x = 0;
        int y = 0;
        Image image;
    };

    void allocateStorage();
    PreparedPicture takePixels();

    Size _size;
    std::string _encoded;
    Image _image;
    std::unique_ptr<PendingPicture> _decoding;
    PixelCells _opaquePixels;
    PixelCells _clearPixels;
    std::vector<Patch> _patches;
    unsigned _name = 0;
    unsigned _context = 0;
    bool _opaque = false;
    bool _isNearest = false;
};

}  // namespace engine
