#pragma once

#include <chrono>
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
    /// Whether its picture is still to be decoded, or to be wholly uploaded.
    bool isPending() const { return _decoding || _strips; }
    /// Whether a frame may draw it now: always, unless pictures are deferred and it is pending.
    bool isDrawable() const { return !isPending() || !arePicturesDeferred(); }
    /// What a frame that the player sees may still spend on uploads.
    class UploadBudget {
    public:
        /// Until `deadline`, with storage for about one band.
        static UploadBudget until(std::chrono::steady_clock::time_point deadline);
        /// For frames that may take as long as it needs.
        static UploadBudget unlimited();

        bool isSpent() const { return std::chrono::steady_clock::now() >= _deadline; }
        /// The first storage of the frame is always allowed.
        bool allowsStorage(std::size_t bytes) const {
            return _storageBytes == 0 || _storageBytes + bytes <= _mostStorageBytes;
        }
        void spendStorage(std::size_t bytes) { _storageBytes += bytes; }

    private:
        UploadBudget(std::chrono::steady_clock::time_point deadline, std::size_t mostStorageBytes)
            : _deadline(deadline), _mostStorageBytes(mostStorageBytes) {}

        std::chrono::steady_clock::time_point _deadline;
        std::size_t _mostStorageBytes;
        std::size_t _storageBytes = 0;
    };
    /// Goes on uploading its picture, strip by strip, within `budget`, once the workers have decoded it; tells whether
    /// it is still pending. Needs the GL context.
    bool uploadWithin(UploadBudget& budget);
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

    /// These need the GL context. The decoded pixels, once uploaded, are freed by a worker. Binding a picture held in
    /// bands, or asking for its name, first joins them into one texture.
    void upload();
    void bind();
    unsigned getGLName();

    /// A band of a picture held in several textures, one below the other. Its texture holds the picture's rows
    /// [firstRow, firstRow + its height): its own, and some of its neighbours' above and below, so that filtering at
    /// the seams reads what the whole picture would and a small picture of an atlas that crosses a seam can still be
    /// drawn from one band.
    struct Band {
        Ref<Texture> texture;
        int firstRow = 0;
    };
    /// A picture of more than about a megabyte whose upload begins in a frame that the player sees is held in bands,
    /// so that no such frame makes the storage of more than one; the renderer draws each quad from the band that holds
    /// all its rows, or cuts it at the seams. Empty otherwise.
    const std::vector<Band>& getBands() const { return _bands; }
    /// The rows of the picture that each band stands for, its own: band k draws rows [k, k + 1) times this.
    int getRowsPerBand() const { return _rowsPerBand; }
    /// Makes a picture held in bands one texture again, which draws it with fewer calls; it takes as long as the
    /// storage of a whole picture, so only frames that may be long call it. Needs the GL context. The bands stay
    /// until `letGoOfJoinedBands`, for the quads queued before that still draw from them.
    void joinBands();
    /// For the director, before a frame is drawn.
    static void letGoOfJoinedBands();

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
        /// Of a picture held in bands: the band being uploaded; `nextRow` counts within it.
        std::size_t band = 0;
    };

    void allocate();
    void allocateStorage();
    /// Lays out the bands, without storage yet.
    void divideIntoBands();
    void retireBands();
    void uploadStrips(UploadBudget& budget);
    void uploadBandStrips(UploadBudget& budget);
    void finishUpload();
    PreparedPicture takePixels();

    Size _size;
    std::string _encoded;
    Image _image;
    std::unique_ptr<PendingPicture> _decoding;
    std::unique_ptr<Strips> _strips;
    OpaqueCells _opaqueCells;
    std::vector<Patch> _patches;
    std::vector<Band> _bands;
    int _rowsPerBand = 0;
    /// Of a band: the picture that it is part of, which holds the band and what is known of its pixels.
    const Texture* _whole = nullptr;
    int _firstRow = 0;
    unsigned _name = 0;
    unsigned _context = 0;
    bool _opaque = false;
};

}  // namespace engine
