#!/usr/bin/python3
"""A real panel read through the desktop's accessibility bus (AT-SPI), as a screen reader reads
it: the program is started in a virtual X server with accessibility on, the Box is chosen from
its menu by an accessible action, and every bar must be a slider named by its row whose
description is the value text beside it; a value set through the bus is the thumb dragged there.
The About box and the help window, opened the same way, name every control.
Run inside xvfb-run and dbus-run-session: atspi_panel_test.py BIN"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WATCHDOG = 60  # seconds; against a hang only, every wait ends on what the tree shows


def walk(node, found, depth=0):
    if node is None or depth > 40:
        return
    found.append(node)
    for k in range(node.childCount):
        walk(node.getChildAtIndex(k), found, depth + 1)


def nodes(app):
    found = []
    walk(app, found)
    return found


def wait_for(what, condition):
    deadline = time.time() + WATCHDOG
    while time.time() < deadline:
        try:
            value = condition()
        except GLib.GError:
            # A window closing while the tree is walked: its objects leave the bus between a
            # parent's child count and the child asked for. The next walk sees the tree as it is.
            value = None
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError('timed out waiting for ' + what)


def check(failures, ok, message):
    if not ok:
        failures.append(message)


def main():
    bin_dir = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1', QT_QPA_PLATFORM='xcb')
    launcher = subprocess.Popen(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'])
    program = None
    failures = []
    try:
        program = subprocess.Popen([os.path.join(bin_dir, 'marovelin')], env=env)

        def application():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.name == 'marovelin':
                    return a
            return None
        app = wait_for('the program on the bus', application)
        item = wait_for('the menu item', lambda: next((n for n in nodes(app) if n.name == 'Particle in a Box'
                                                       and n.getRoleName() == 'menu item'), None))
        item.queryAction().doAction(0)
        sliders = wait_for('the panel', lambda: [n for n in nodes(app) if n.getRoleName() == 'slider'] or None)
        tree = nodes(app)

        names = [s.name for s in sliders]
        expected = ['Amplitude of state %d' % n for n in range(17)] + ['Alpha', 'Display Speed']
        check(failures, names == expected, 'slider names %r' % names)
        for s in sliders:
            value = s.queryValue()
            check(failures, value.minimumValue < value.maximumValue, '%s: range' % s.name)
            check(failures, value.minimumValue <= value.currentValue <= value.maximumValue, '%s: value' % s.name)
        # An amplitude's value text is the label right after its bar.
        for s in sliders[:17]:
            following = tree[tree.index(s) + 1]
            check(failures, following.getRoleName() == 'label' and s.description == following.name,
                  '%s: description %r, label %r' % (s.name, s.description, following.name))
        check(failures, sliders[18].description.startswith('dt = ') and sliders[18].description.endswith(' fs'),
              'Display Speed: description %r' % sliders[18].description)

        # Set through the bus: the thumb dragged to the start, the label following.
        state3 = sliders[3]
        value = state3.queryValue()
        value.currentValue = value.minimumValue
        label = tree[tree.index(state3) + 1]
        wait_for('the value set', lambda: state3.queryValue().currentValue == value.minimumValue)
        check(failures, label.name == '0.00' and state3.description == '0.00',
              'after setting: label %r description %r' % (label.name, state3.description))

        check(failures, any(n.name == 'Picture of Particle in a Box' for n in tree), 'the picture is not named')

        stop = next(n for n in tree if n.name == 'STOP' and n.getRoleName() == 'push button')
        stop.queryAction().doAction(0)
        wait_for('the panel to close', lambda: not [n for n in nodes(app) if n.getRoleName() == 'slider'])

        # The About box and the help window: every control named.
        def menu_item(name):
            return wait_for(name, lambda: next((n for n in nodes(app) if n.name == name and n.getRoleName() == 'menu item'), None))
        menu_item('About Marovelin').queryAction().doAction(0)
        ok = wait_for('the About box', lambda: next((n for n in nodes(app) if n.name == 'OK' and n.getRoleName() == 'push button'), None))
        texts = [n.name for n in nodes(app) if n.getRoleName() == 'label']
        check(failures, any('Marovelin' in t for t in texts), 'About: labels %r' % texts)
        ok.queryAction().doAction(0)
        wait_for('the About box to close', lambda: not any(n.name == 'OK' for n in nodes(app)))
        menu_item('Help and Instructions').queryAction().doAction(0)

        def help_window():
            for a in pyatspi.Registry.getDesktop(0):
                if a is not None and a.name == 'marovelin':
                    found = [n for n in nodes(a) if n.name == 'Guide']
                    if found:
                        return a
            return None
        app = wait_for('the help window', help_window)
        help_nodes = nodes(app)
        guide = next(n for n in help_nodes if n.name == 'Guide')
        window = guide.parent
        while window is not None and window.name != 'Marovelin Help':
            window = window.parent
        controls = [n for n in nodes(window) if n.getRoleName() in ('push button', 'text', 'entry', 'scroll bar', 'slider')]
        unnamed = [n.getRoleName() for n in controls if not n.name]
        check(failures, len(controls) >= 7 and not unnamed, 'Help: %d controls, unnamed %r' % (len(controls), unnamed))
    finally:
        if program:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
        launcher.terminate()
    for f in failures:
        print('FAIL:', f)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
