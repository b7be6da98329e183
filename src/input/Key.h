/*
 * Gives names to the integer key codes that components poll and that the key table lists.
 * Backspace, Tab, Escape and the letters have their ASCII values, and the other keys start at 256,
 * above any single-byte character.
 */
#pragma once

#include "platform/input/KeyState.h"

namespace nh::Key {

// The key codes the application reacts to, shared by the engine, the on-screen buttons and the
// scene's button configuration.
inline constexpr KeyCode Backspace = 8;
inline constexpr KeyCode Tab = 9;
inline constexpr KeyCode Escape = 27;

// These are the lowercase character codes, 'a' = 97 to 'z' = 122. KeyMap::codeOf relies on that
// when it lowercases a single letter to get its code.
inline constexpr KeyCode A = 97, B = 98, C = 99, D = 100, E = 101, F = 102, G = 103, H = 104,
                         I = 105, J = 106, K = 107, L = 108, M = 109, N = 110, O = 111, P = 112,
                         Q = 113, R = 114, S = 115, T = 116, U = 117, V = 118, W = 119, X = 120,
                         Y = 121, Z = 122;

// The digits run without gaps, so keypad digit d is 256 + d: Keypad5 is 261.
inline constexpr KeyCode Keypad0 = 256, Keypad1 = 257, Keypad2 = 258, Keypad3 = 259, Keypad4 = 260,
                         Keypad5 = 261, Keypad6 = 262, Keypad7 = 263, Keypad8 = 264, Keypad9 = 265;
inline constexpr KeyCode KeypadPeriod = 266, KeypadDivide = 267, KeypadMultiply = 268;

inline constexpr KeyCode UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276;
inline constexpr KeyCode Home = 278;

// Function key n is 281 + n, so F12 is 293; F15 in KeyMap's extra names continues the run with
// 296.
inline constexpr KeyCode F1 = 282, F2 = 283, F3 = 284, F4 = 285, F5 = 286, F6 = 287, F7 = 288,
                         F8 = 289, F9 = 290, F10 = 291, F11 = 292, F12 = 293, F13 = 294, F14 = 295;

inline constexpr KeyCode Menu = 319;

inline constexpr KeyCode JoystickButton0 = 330, JoystickButton1 = 331, JoystickButton2 = 332,
                         JoystickButton3 = 333;

} // namespace nh::Key
