#pragma once
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace glimworth {

// The controls a window's code uses, one for each value of the enumeration
// Key (First to First + Size - 1), resolved once while the window is built.
// A control made twice, or one still missing when building ends, stops the
// building with its number: a misnamed control shows the first time the
// window is made, never later in the one path that uses it.
template <typename Key, typename Control, std::size_t Size, int First = 0>
class ControlTable {
public:
    // What one control is, for the messages ("menu entry").
    explicit ControlTable(const char* what) : what_(what) {}

    void Fill(Key key, Control* control)
    {
        const int number = static_cast<int>(key);
        if (number < First || number >= First + static_cast<int>(Size))
            throw std::logic_error(Describe(number) + " is outside the table");
        Control*& slot = controls_[Index(key)];
        if (slot)
            throw std::logic_error(Describe(number) + " is made twice");
        slot = control;
    }

    // Throws for the first control not made.
    void CheckFilled() const
    {
        for (std::size_t i = 0; i < Size; ++i)
            if (!controls_[i])
                throw std::logic_error(Describe(First + static_cast<int>(i)) + " was never made");
    }

    Control* operator[](Key key) const { return controls_[Index(key)]; }
    auto begin() const { return controls_.begin(); }
    auto end() const { return controls_.end(); }

private:
    static std::size_t Index(Key key) { return static_cast<std::size_t>(static_cast<int>(key) - First); }
    std::string Describe(int number) const { return std::string(what_) + " " + std::to_string(number); }

    const char* what_;
    std::array<Control*, Size> controls_{};
};

} // namespace glimworth
