#pragma once

// Who and what the programs say they are, in one place: the settings store's
// identification values and folder, the About dialog, the engine's ABOUT
// answer, the artwork's mock-ups. The version is the project's in
// CMakeLists.txt (QUINARELLE_VERSION). Plain C++: the engine includes it.
namespace product {

inline constexpr const char kName[] = "Quinarelle";
inline constexpr const char kMaker[] = "Oakhollows";
inline constexpr const char kVersion[] = QUINARELLE_VERSION;
inline constexpr const char kWebAddress[] = "https://oakhollows.example/quinarelle";
inline constexpr const char kMailAddress[] = "support@oakhollows.example";
inline constexpr const char kCopyrightYear[] = "2026";

} // namespace product
