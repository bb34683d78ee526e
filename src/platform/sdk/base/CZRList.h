#pragma once

#include <cstddef>
#include <vector>

// An ordered list of values with bounds-checked access: Get() out of range gives nullptr.
template<typename T>
class CZRList
{
public:
    void Add(const T &value) { m_items.push_back(value); }
    int GetCount() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    const T *Get(int i) const { return i >= 0 && i < GetCount() ? &m_items[std::size_t(i)] : nullptr; }
    T *Get(int i) { return i >= 0 && i < GetCount() ? &m_items[std::size_t(i)] : nullptr; }
    bool Remove(int i)
    {
        if (i < 0 || i >= GetCount())
            return false;
        m_items.erase(m_items.begin() + i);
        return true;
    }
    void Clear() { m_items.clear(); }
    bool operator==(const CZRList &o) const { return m_items == o.m_items; }

    typename std::vector<T>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<T> m_items;
};
