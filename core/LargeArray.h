// An array of plain values that is not cleared when it is made: the threads
// that fill it are the first to touch its memory, which is slow on some
// machines and is then shared out, and a large one lies on huge pages.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "Platform.h"

template <typename T>
class LargeArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "the values are never constructed nor destroyed");

public:
    LargeArray() = default;
    // Throws std::bad_alloc when the memory cannot be had.
    explicit LargeArray(size_t size) : size_(size)
    {
        if (size > static_cast<size_t>(-1) / sizeof(T))
            throw std::bad_alloc();
        data_ = static_cast<T*>(Platform::allocateLarge(bytes()));
        if (!data_)
            throw std::bad_alloc();
    }
    LargeArray(LargeArray&& other) noexcept { *this = std::move(other); }
    LargeArray& operator=(LargeArray&& other) noexcept
    {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    LargeArray(const LargeArray&) = delete;
    LargeArray& operator=(const LargeArray&) = delete;
    ~LargeArray()
    {
        if (data_)
            Platform::freeLarge(data_, bytes());
    }

    size_t size() const { return size_; }
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](size_t i) { return data_[i]; }
    const T& operator[](size_t i) const { return data_[i]; }

private:
    // One byte at least, so that an empty array is not null.
    size_t bytes() const { return size_ == 0 ? 1 : size_ * sizeof(T); }

    T* data_ = nullptr;
    size_t size_ = 0;
};
