/*
 * Turns a string and a font size into a GL texture, rendering it on a miss and returning the
 * stored one on later calls. Each successful lookup stamps the label with the current frame
 * number, which endFrame advances before it deletes labels stamped too long ago. Returned pointers
 * refer to map nodes, which do not move, so they hold until endFrame drops the label or the cache
 * is destroyed.
 */
#include "platform/render/gl/TextCache.h"

#include <SDL.h>
#include <algorithm>

namespace nh::gl {
namespace {
constexpr long framesKeptUnused = 300;
constexpr int largestFontSize = 512;
} // namespace

TextCache::TextCache(const char* fontPath) : fontPath_(fontPath) {
    ttfReady_ = TTF_Init() == 0;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : labels_) {
        glDeleteTextures(1, &entry.label.texture);
    }
    if (font_) {
        TTF_CloseFont(font_);
    }
    if (ttfReady_) {
        TTF_Quit();
    }
}

TTF_Font* TextCache::font(int fontSize) {
    // A font that fails to open is remembered as missing, so it is not retried every frame.
    if (!fontTried_) {
        fontTried_ = true;
        font_ = ttfReady_ ? TTF_OpenFont(fontPath_.c_str(), fontSize) : nullptr;
        if (font_) {
            TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
        }
    }
    if (!font_ || TTF_SetFontSize(font_, fontSize) != 0) {
        return nullptr;
    }
    return font_;
}

const TextCache::Label* TextCache::find(const std::string& text, int fontSize) {
    // Clamped before the lookup, so that sizes 600 and 512 share one entry.
    fontSize = std::clamp(fontSize, 1, largestFontSize);
    if (text.empty()) {
        return nullptr;
    }
    const auto found = labels_.find(KeyOrder::View{fontSize, text});
    if (found != labels_.end()) {
        found->second.lastUsedFrame = frame_;
        return &found->second.label;
    }
    TTF_Font* handle = font(fontSize);
    if (!handle) {
        return nullptr;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(handle, text.c_str(), {255, 255, 255, 255});
    if (!rendered) {
        return nullptr;
    }
    // On a little-endian machine this format lies in memory as R, G, B, A, the order the upload
    // below reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        return nullptr;
    }
    Label label;
    label.size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
    glGenTextures(1, &label.texture);
    glBindTexture(GL_TEXTURE_2D, label.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Rows may be padded; the pitch is in bytes, GL counts pixels of 4 bytes.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // GL's default minifying filter needs mipmaps, and only level 0 exists.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    const auto inserted = labels_.emplace(Key{fontSize, text}, Entry{label, frame_});
    return &inserted.first->second.label;
}

void TextCache::endFrame() {
    ++frame_;
    std::erase_if(labels_, [this](auto& item) {
        // A label last used in frame 10 survives until the counter reads 310 and goes at 311.
        if (frame_ - item.second.lastUsedFrame <= framesKeptUnused) {
            return false;
        }
        glDeleteTextures(1, &item.second.label.texture);
        return true;
    });
}

} // namespace nh::gl
