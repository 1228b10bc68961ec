/*
 * Keeps run-time GIF bytes in a map keyed by numbers counted up from kFirstNumber; remove erases
 * an entry, but the counter never goes back.
 */
#include "scene/supplied_pictures.h"

namespace quillon {

int SuppliedPictures::add(std::string gifBytes) {
    const int number = m_next++;
    m_pictures.emplace(number, std::move(gifBytes));
    return number;
}

const std::string* SuppliedPictures::find(int number) const {
    const auto found = m_pictures.find(number);
    return found == m_pictures.end() ? nullptr : &found->second;
}

void SuppliedPictures::remove(int number) {
    m_pictures.erase(number);
}

} // namespace quillon
