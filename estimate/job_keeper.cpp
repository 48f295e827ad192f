/*
 * Passes jobs to a writer thread through a single slot that each newer job overwrites. One mutex
 * guards the slot and both flags. The writer and flush() wait on the same condition variable, so
 * every wake-up is notify_all.
 */
#include "estimate/job_keeper.h"

#include "estimate/job_autosave.h"

namespace kladomer {

JobKeeper::JobKeeper(JobAutosave& autosave, QObject* parent)
    : QObject(parent), autosave_(autosave) {}

JobKeeper::~JobKeeper() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (writer_.joinable()) writer_.join();
}

void JobKeeper::keep(const Job& job) {
    {
        const std::lock_guard lock(mutex_);
        pending_ = job;
        if (!writer_.joinable()) writer_ = std::thread([this] { write(); });
    }
    wake_.notify_all();
}

void JobKeeper::flush() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !pending_ && !writing_; });
}

void JobKeeper::write() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // What is pending is written before the keeper stops.
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;
        const Job job = std::move(*pending_);
        // Moving out leaves the optional engaged; without the reset the loop would write again.
        pending_.reset();
        writing_ = true;
        // Unlocked so that keep() needn't wait for the disk; writing_ keeps flush() waiting
        // meanwhile.
        lock.unlock();
        const std::optional<QString> failure = autosave_.save(job);
        if (failure) emit failed(*failure);
        lock.lock();
        writing_ = false;
        wake_.notify_all();
    }
}

}  // namespace kladomer
