#include "web/browser_storage.h"

#include <emscripten.h>

namespace kestrune::web {
namespace {

// JavaScript run in the page. IDBFS copies the whole folder between memory and
// IndexedDB on syncfs(); a write, rename, truncation or removal under the home
// folder schedules one copy out, and writes that come while one runs schedule
// another after it, so the last change always reaches IndexedDB. Which tab
// keeps the files is settled by a Web Lock held for the tab's life.
// clang-format off
EM_ASYNC_JS(void, MountHomeInIndexedDb, (), {
    // Emscripten's HOME, where Qt puts the settings and data folders.
    const home = '/home/web_user';
    let keeps = true;
    if (navigator.locks) {
        keeps = await new Promise(resolve => {
            navigator.locks.request('kestrune-files', {ifAvailable: true}, lock => {
                resolve(lock !== null);
                // Held until the tab closes: a promise that never settles.
                return lock === null ? undefined : new Promise(() => {});
            });
        });
    }
    FS.mkdirTree(home);
    FS.mount(IDBFS, {}, home);
    await new Promise(resolve => FS.syncfs(true, error => {
        if (error) console.warn('kestrune: the kept files could not be read', error);
        resolve();
    }));
    // What the page and its tests see: whether this tab keeps its files, and
    // how many copies out have finished.
    const state = globalThis.kestruneStorage = {keeps: keeps, copies: 0};
    dispatchEvent(new CustomEvent('kestrune-storage', {detail: state}));
    if (!keeps) return;

    let running = false;
    let again = false;
    let scheduled = false;
    const copyOut = () => {
        scheduled = false;
        if (running) { again = true; return; }
        running = true;
        FS.syncfs(false, error => {
            running = false;
            if (error) console.warn('kestrune: the files could not be kept', error);
            state.copies++;
            if (again) { again = false; copyOut(); }
        });
    };
    const schedule = () => {
        if (scheduled) return;
        scheduled = true;
        setTimeout(copyOut, 0);
    };
    const underHome = path => typeof path === 'string' && (path === home || path.startsWith(home + '/'));
    const streamUnderHome = stream => stream && underHome(stream.path);
    const watch = (name, changes) => {
        const original = FS[name];
        FS[name] = function() {
            const result = original.apply(this, arguments);
            if (changes.apply(null, arguments)) schedule();
            return result;
        };
    };
    watch('write', streamUnderHome);
    watch('rename', (from, to) => underHome(from) || underHome(to));
    watch('unlink', underHome);
    watch('rmdir', underHome);
    watch('mkdir', underHome);
    watch('chmod', underHome);
    watch('truncate', underHome);
    watch('ftruncate', fd => { const s = FS.getStream(fd); return streamUnderHome(s); });
    // A closed tab starts one last copy; the browser may finish it.
    addEventListener('pagehide', copyOut);
});
// clang-format on

}  // namespace

void MountBrowserStorage() { MountHomeInIndexedDb(); }

}  // namespace kestrune::web
