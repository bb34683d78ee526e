#pragma once

// The entry of a channel in a record's list of per-channel entries (each with GetChannel()), or
// null when the list has none for it. On a non-const list the entry may be changed in place; the
// list detaches first, so a change never reaches a copy of the record.
template<class List>
auto zrEntryOfChannel(List &entries, int channel) -> decltype(&entries[0])
{
    for (auto &e : entries)
        if (e.GetChannel() == channel)
            return &e;
    return nullptr;
}
