#pragma once

#include "scene/form.h"

#include <string>

namespace quillon {

// A speech bubble beside one table position: a borderless window shaped like its picture,
// with the phrase on it.
class SpeakBoxForm : public Form {
public:
    SpeakBoxForm(Scene& scene, int position);

    const std::string& tag() const { return m_tag; }
    int position() const { return m_position; }

    Control& picSplash;
    Control& labPhrase;

private:
    int m_position;
    std::string m_tag;
};

} // namespace quillon
