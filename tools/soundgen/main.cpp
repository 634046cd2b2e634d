// soundgen: renders the game's sound recipes into WAV files.
//   soundgen <recipes.json> [output folder]
// The output folder defaults to the recipe file's own folder (content/Sound).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "SoundRecipe.h"
#include "Synth.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: soundgen <recipes.json> [output folder]\n");
        return 2;
    }
    try {
        const std::filesystem::path recipes = argv[1];
        // For a bare file name the parent path is empty, so the WAV files go to the current
        // directory. The output folder is not created here and has to exist.
        const std::filesystem::path folder =
            argc == 3 ? std::filesystem::path(argv[2]) : recipes.parent_path();
        // The whole book is read and checked before the first sound is rendered, so a faulty
        // recipe leaves existing WAV files untouched. A write that fails later keeps the files
        // already finished.
        const gs::soundgen::RecipeBook book = gs::soundgen::LoadRecipes(recipes.string());
        for (const gs::soundgen::SoundRecipe& sound : book.sounds) {
            const auto samples = gs::soundgen::Render(sound, book.sampleRate);
            const std::string file = (folder / (sound.name + ".wav")).string();
            gs::soundgen::WriteMonoWav16(file, book.sampleRate, samples);
            std::printf("%-24s %5.3f s  %s\n", sound.name.c_str(), sound.Length(),
                        sound.use.c_str());
        }
    } catch (const std::exception& error) {
        // Exit code 1 means the work failed, 2 a wrong command line.
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
