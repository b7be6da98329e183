#pragma once

#include <SDL_ttf.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace nh::gl {

// Labels rasterised once with the interface font and kept as textures while they are used;
// a label not drawn for a while is dropped. Text is white coverage, tinted when drawn.
class TextCache {
public:
    struct Label {
        GLuint texture = 0;
        glm::vec2 size{0.0f}; // Pixels
    };

    explicit TextCache(const char* fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // nullptr when the text is empty or no font could be opened (nothing is drawn then).
    const Label* find(const std::string& text, int fontSize);
    void endFrame(); // Drops labels unused for a while
    std::size_t size() const { return labels_.size(); }

private:
    struct Entry {
        Label label;
        long lastUsedFrame = 0;
    };
    struct Key {
        int fontSize;
        std::string text;
    };
    // Compares stored keys with (size, view) pairs, so a lookup copies no text.
    struct KeyOrder {
        using is_transparent = void;
        using View = std::pair<int, std::string_view>;
        static View view(const Key& key) { return {key.fontSize, key.text}; }
        static View view(const View& key) { return key; }
        template <typename A, typename B> bool operator()(const A& a, const B& b) const {
            return view(a) < view(b);
        }
    };
    // The one font, set to the size; nullptr if it cannot be opened.
    TTF_Font* font(int fontSize);

    std::string fontPath_;
    bool ttfReady_ = false;
    // One font for every size: each open font keeps its face, its shaper and the glyphs it
    // rendered for the night (about 150 kB a size), where a label is rendered once. Setting
    // the size clears the glyphs, so a label's are let go when the next is rendered.
    TTF_Font* font_ = nullptr;
    bool fontTried_ = false;
    std::map<Key, Entry, KeyOrder> labels_;
    long frame_ = 0;
};

} // namespace nh::gl
