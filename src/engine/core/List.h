#pragma once

#include <stdexcept>
#include <vector>

namespace tolvenar {

/// The game's list: a vector with int indices that throws on an index out of range.
template <class T>
class List : public std::vector<T> {
public:
    using std::vector<T>::vector;
    List(std::vector<T> items) : std::vector<T>(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }
    decltype(auto) operator[](int index) { return this->at(static_cast<std::size_t>(index)); }
    decltype(auto) operator[](int index) const { return this->at(static_cast<std::size_t>(index)); }

    /// -1 when it is not listed.
    int IndexOf(const T& item) const {
        for (int i = 0; i < Count(); ++i)
            if ((*this)[i] == item) return i;
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { this->push_back(std::move(item)); }
    /// False when it was listed already.
    bool AddOnce(T item) {
        if (Contains(item)) return false;
        Add(std::move(item));
        return true;
    }
    void RemoveAt(int index) {
        if (!HasIndex(index)) throw std::out_of_range("removed an index out of range");
        this->erase(this->begin() + index);
    }
    /// Removes the first that is equal; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void RemoveIf(auto predicate) { std::erase_if(static_cast<std::vector<T>&>(*this), predicate); }
    /// Takes the last one out.
    T Pop() {
        T last = std::move((*this)[Count() - 1]);
        this->pop_back();
        return last;
    }
};

} // namespace tolvenar
