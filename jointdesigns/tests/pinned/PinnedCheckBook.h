// The check chapter of a joint as a text window shows it.
#pragma once

#include <string>

#include "LinkTestSupport.h"
#include "Output.h"

inline std::string PinnedCheckBook(CLinkBase& j)
{
    return Book([&](COutput& out) {
        j.SetOutput(&out);
        j.Check();
        j.SetOutput(nullptr);
    });
}
