/*
 * Turns the game's sound tables into a list of synthesis jobs and writes each job as an Ogg Vorbis
 * file. soundJobs pairs every table path with its generator, and writeSound renders one job and
 * encodes it under the output folder.
 */
#include "tools/assets/SoundSet.h"

#include <stdexcept>

#include "core/globals/SoundGlobals.h"
#include "tools/assets/OggVorbisWriter.h"

namespace assets {

using globals::SoundGlobals;

std::vector<SoundJob> soundJobs() {
    const auto& effects = SoundGlobals::soundEffectsPathList;
    const auto& voices = SoundGlobals::catSoundFilePathList;
    const auto& songs = SoundGlobals::musicFilePathList;
    // The fixed indices and the five-voice loop below read these tables directly, so any other
    // size is rejected before anything is read.
    if (effects.size() != 6 || voices.size() != 5 || songs.size() != 2) {
        throw std::runtime_error("the sound tables do not hold 6 effects, 5 voices and 2 songs");
    }
    std::vector<SoundJob> jobs;
    jobs.push_back({effects[SoundGlobals::ButtonPressedEffect], false, synth::buttonPressed});
    jobs.push_back({effects[SoundGlobals::ChangeRoomsEffect], false, synth::changingRooms});
    jobs.push_back({effects[SoundGlobals::NotFoundEffect], false, synth::notFound});
    jobs.push_back({effects[SoundGlobals::SwitchOnEffect], false, synth::switchOn});
    jobs.push_back({effects[SoundGlobals::GoingUpStairsEffect], false, synth::goingUpStairs});
    jobs.push_back({effects[SoundGlobals::AlreadyCheckedEffect], false, synth::dogBark});
    // Voice i is played for cat i of the cats' names, so Cat1.ogg is Patience's.
    for (int cat = 0; cat < 5; ++cat) jobs.push_back({voices[cat], false, [cat] { return synth::meow(cat); }});
    jobs.push_back({songs[SoundGlobals::ProwlSong], true, synth::prowl});
    jobs.push_back({songs[SoundGlobals::VictorySong], true, synth::victory});
    return jobs;
}

void writeSound(const SoundJob& job, std::uint32_t serial, const std::filesystem::path& outDir) {
    // The id is a relative path, so nested folders are created first.
    const auto file = outDir / job.id;
    std::filesystem::create_directories(file.parent_path());
    // Songs are long: a lower quality keeps them small; effects are short, so better.
    writeOggVorbis(job.make(), kSampleRate, job.music ? 0.3f : 0.5f, 0x4D657773u + serial, file);
}

}  // namespace assets
