#include "qt/audio/qt_audio_out.h"

// The one symbol the program looks up when it loads this module.
extern "C" __attribute__((visibility("default"))) quillon::AudioOut* QuillonCreateAudioOut() {
    return new quillon::QtAudioOut;
}
