#pragma once

// The engine settings: process-wide named texts. All functions may be called from any thread.
//
//   "@TextAA"      how text is rendered on surfaces that leave it to the engine (see `parseTextAntiAlias`)
//   "@FileLimit"   the largest image file that is read, in bytes
//   "@PixelLimit"  the largest image that is loaded, in pixels; 0 or less means no limit

namespace qlx {

inline constexpr int kSettingBufferSize = 2048;

/// Copies a setting, cut to fit, into a buffer of `kSettingBufferSize` bytes. False and an empty text when it is not
/// set.
bool getSetting(const char* name, char* buffer);
/// Sets a value, or removes it when that is null.
void setSetting(const char* name, const char* value);

/// The three settings above, parsed when they are set and answered without a lock.
int textAntiAliasConfig();
int getFileLimit();
int getPixelLimit();

}  // namespace qlx
