/*
 * Builds the speech bubble for one position, named frmSpeakBoxN and tagged speakN, its stretched
 * splash picture sent behind the phrase label.
 */
#include "scene/speak_box_form.h"

namespace quillon {

SpeakBoxForm::SpeakBoxForm(Scene& scene, int position)
    : Form(scene, "frmSpeakBox" + std::to_string(position)),
      picSplash(add(ControlKind::Image, "picSplash")),
      labPhrase(add(ControlKind::Label, "labPhrase")), m_position(position),
      m_tag("speak" + std::to_string(position)) {
    setCaption("speakbox");
    picSplash.setStretch(true);
    picSplash.sendToBack();
}

} // namespace quillon
