/* Keys and the pointer into KWin for the Wayland end-to-end cases, through KWin's fake input
 * protocol (org_kde_kwin_fake_input): KWin offers no virtual keyboard or pointer protocol that
 * wtype or a wlroots tool speaks. It stays connected and reads one command a line on its
 * standard input, answering "ok" (or "error ...") on its standard output once KWin has taken
 * it:
 *
 *   key CODE pressed|released     a Linux input key code (KEY_TAB is 15)
 *   move X Y                      the pointer to the output's logical place X, Y
 *   button CODE pressed|released  a Linux input button code (BTN_LEFT is 272)
 *
 * Staying connected keeps its device, and so the seat's keyboard, in place: a client binds a
 * keyboard when the seat gets one, and a device that comes and goes with its keys is gone
 * before the client is ready for them. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

#include "fake-input-client-protocol.h"

static struct org_kde_kwin_fake_input *fake_input;

static void global(void *data, struct wl_registry *registry, uint32_t name,
                   const char *interface, uint32_t version) {
  (void)data;
  if (strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 4) {
    fake_input = wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4);
  }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
  (void)data;
  (void)registry;
  (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static int state_of(const char *word, uint32_t *state) {
  if (strcmp(word, "pressed") == 0) {
    *state = 1;
  } else if (strcmp(word, "released") == 0) {
    *state = 0;
  } else {
    return 0;
  }
  return 1;
}

int main(void) {
  struct wl_display *display = wl_display_connect(NULL);
  if (display == NULL) {
    fprintf(stderr, "fake_input: no Wayland display\n");
    return 1;
  }
  struct wl_registry *registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &registry_listener, NULL);
  wl_display_roundtrip(display);
  if (fake_input == NULL) {
    fprintf(stderr, "fake_input: the compositor offers no org_kde_kwin_fake_input 4\n");
    return 1;
  }
  org_kde_kwin_fake_input_authenticate(fake_input, "brisklet end-to-end cases",
                                       "keys and pointer of the cases");
  if (wl_display_roundtrip(display) < 0) {
    fprintf(stderr, "fake_input: the compositor refused the client\n");
    return 1;
  }
  setvbuf(stdout, NULL, _IOLBF, 0);
  char line[256];
  while (fgets(line, sizeof line, stdin) != NULL) {
    char command[16];
    char word[16];
    unsigned code;
    double x;
    double y;
    uint32_t state;
    if (sscanf(line, "key %u %15s", &code, word) == 2 && state_of(word, &state)) {
      org_kde_kwin_fake_input_keyboard_key(fake_input, code, state);
    } else if (sscanf(line, "button %u %15s", &code, word) == 2 && state_of(word, &state)) {
      org_kde_kwin_fake_input_button(fake_input, code, state);
    } else if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
      org_kde_kwin_fake_input_pointer_motion_absolute(fake_input, wl_fixed_from_double(x),
                                                      wl_fixed_from_double(y));
    } else {
      if (sscanf(line, "%15s", command) != 1) {
        command[0] = '\0';
      }
      printf("error unknown command %s\n", command);
      continue;
    }
    if (wl_display_roundtrip(display) < 0) {
      printf("error the compositor closed the connection\n");
      return 1;
    }
    printf("ok\n");
  }
  wl_display_disconnect(display);
  return 0;
}
