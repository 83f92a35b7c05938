// SPDX-FileCopyrightText: The Quendrill developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

// Allocates large blocks on huge-page boundaries and asks the kernel to back them with huge
// pages: a fresh grid of millions of cells then costs a few page faults instead of thousands.
// Small blocks come from the ordinary allocator.
template <typename T> class LargeBlockAllocator {
public:
    using value_type = T;

    LargeBlockAllocator() = default;
    template <typename U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        if (bytes < HugePage) {
            return static_cast<T*>(::operator new(bytes));
        }
        const std::size_t rounded = (bytes + HugePage - 1) / HugePage * HugePage;
        void* block = std::aligned_alloc(HugePage, rounded);
        if (block == nullptr) {
#if defined(__cpp_exceptions)
            throw std::bad_alloc();
#else
            __builtin_trap(); // a build without exceptions (the search module) stops here
#endif
        }
#ifdef MADV_HUGEPAGE
        madvise(block, rounded, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count) noexcept {
        if (count * sizeof(T) < HugePage) {
            ::operator delete(block);
        } else {
            std::free(block);
        }
    }

    template <typename U> bool operator==(const LargeBlockAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr std::size_t HugePage = std::size_t(2) << 20;
};
