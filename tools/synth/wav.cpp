/*
 * Writes a header and then the samples as 16-bit integers, frame by frame with the channels
 * interleaved. It needs at least one channel, and the first one sets the number of frames for all.
 */
#include "synth/wav.h"

#include <algorithm>

namespace Synth {
namespace {

constexpr std::size_t kSampleBytes = 2;
constexpr std::size_t kFormatBytes = 16;
// Counts "WAVE", the format chunk and the head of the data chunk: 4 + 8 + 16 + 8.
constexpr std::size_t kHeaderBytesAfterSize = 36;
constexpr std::size_t kUncompressed = 1;
constexpr double kFullScale = 32767;

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

std::string EncodeWav(const Sound& sound) {
    const std::size_t frames = sound.front().size();
    const std::size_t frameBytes = sound.size() * kSampleBytes;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatBytes, 4);
    AppendLittleEndian(bytes, kUncompressed, 2);
    AppendLittleEndian(bytes, sound.size(), 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& signal : sound) {
            // Without the clamp a sample of 1.1 would become 36044, which wraps to a negative
            // value in 16 bits.
            const long sample = std::lround(std::clamp(signal[frame], -1.0, 1.0) * kFullScale);
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), kSampleBytes);
        }
    }
    return bytes;
}

} // namespace Synth
