/*
 * Renders the recipe named by the first argument into the WAV file named by the second, and
 * reports failure by message and exit code.
 */
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

#include "synth/mixer.h"
#include "synth/wav.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: shardvane-synth RECIPE OUT.wav\n");
        return EXIT_FAILURE;
    }
    try {
        const std::string wav = Synth::EncodeWav(Synth::Render(Synth::LoadRecipe(argv[1])));
        // Opened only once rendering has succeeded, so a faulty recipe leaves an existing file as
        // it was.
        std::ofstream file(argv[2], std::ios::binary);
        // Without the flush, a write that fails late would still count as success.
        if (file << wav << std::flush) return EXIT_SUCCESS;
        fmt::print(stderr, "{}: cannot be written\n", argv[2]);
    } catch (const Synth::RecipeError& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
    }
    return EXIT_FAILURE;
}
