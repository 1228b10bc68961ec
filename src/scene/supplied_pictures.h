#pragma once

#include <map>
#include <string>

namespace quillon {

// Pictures that reach the client at run time as GIF bytes (the prop plug-in's chests) rather
// than from the embedded resources. Each gets a number of its own above every catalogued one,
// so controls show it like any other picture.
class SuppliedPictures {
public:
    static constexpr int kFirstNumber = 100000;

    // A new number for the bytes; numbers are never given twice, so a view may keep what it
    // decoded for a number.
    int add(std::string gifBytes);
    // The bytes of a number, or null when it is not (or no longer) a supplied picture.
    const std::string* find(int number) const;
    void remove(int number);

private:
    std::map<int, std::string> m_pictures;
    int m_next = kFirstNumber;
};

} // namespace quillon
