#!/usr/bin/python3
"""The play surface as a screen reader reads it, through AT-SPI from outside the program.

Starts korvani (the path given) on the X display and session bus it is run with, finds its play
surface 盤面 in the accessibility tree, and checks that the 81 squares, the hands, the faces and
the buttons are named as the game's record words them, that a game is set up, started and a move
played by press actions alone, that the names follow the move, each change announced, and that
the keyboard cursor's square takes the focus (the key typed with xdotool).
Prints the tree of the opening position (the first ten squares and the faces) on the way.
"""

import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Debian's libatspi marks the action calls it still has as deprecated; they are the ones there.
warnings.filterwarnings("ignore", category=DeprecationWarning)

# The record's words: columns from the right, rows from the top, the pieces' labels, the sides.
COLUMNS = "９８７６５４３２１"  # x = 1 .. 9 from the left of the screen
ROWS = "一二三四五六七八九"
LABELS = {"P": "歩兵", "S": "銀将", "R": "飛車", "K": "王将", "G": "金将"}
SIDES = {"1": "下側", "2": "左側", "3": "上側", "4": "右側"}
# The opening, as docs/notation.md writes it: rows from the top, squares from the left.
OPENING = ("..S3G3K3G3S3../...P3R3P3.../S2...P3...S4/G2P2.....P4G4/K2R2P2...P4R4K4/"
           "G2P2.....P4G4/S2...P1...S4/...P1R1P1.../..S1G1K1G1S1..")
HAND_KINDS = ["飛車", "金将", "銀将", "歩兵", "王将"]  # the hand line, then a King taken


def square_name(x, y, piece):
    name = COLUMNS[x - 1] + ROWS[y - 1]
    if piece is None:
        return name + " 空"
    return f"{name} {LABELS[piece[0]]} {SIDES[piece[1]]}"


def opening_names():
    names = []
    for row in OPENING.split("/"):
        squares = []
        i = 0
        while i < len(row):
            if row[i] == ".":
                squares.append(None)
                i += 1
            else:
                squares.append(row[i:i + 2])
                i += 2
        assert len(squares) == 9, row
        names.append(squares)
    return [square_name(x, y, names[y - 1][x - 1]) for y in range(1, 10) for x in range(1, 10)]


class Failures:
    def __init__(self):
        self.count = 0

    def expect(self, ok, what):
        if not ok:
            self.count += 1
            print(f"FAILED: {what}", flush=True)


def pump(seconds):
    """Lets AT-SPI deliver its events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        pump(0.05)
    return condition()


def find(node, predicate, depth=0):
    if node is None or depth > 8:
        return None
    if predicate(node):
        return node
    for i in range(node.get_child_count()):
        found = find(node.get_child_at_index(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def press(node):
    action = node.get_action_iface()
    for i in range(action.get_n_actions()):
        if action.get_action_name(i) == "Press":
            return action.do_action(i)
    raise AssertionError(f"{node.get_name()} has no press action")


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def main():
    korvani = sys.argv[1]
    failures = Failures()
    renamed = []

    def on_name_change(event):
        renamed.append(event.source)

    listener = Atspi.EventListener.new(on_name_change)
    listener.register("object:property-change:accessible-name")
    focused = []

    def on_focus(event):
        if event.detail1 == 1:
            focused.append(event.source)

    focus_listener = Atspi.EventListener.new(on_focus)
    focus_listener.register("object:state-changed:focused")

    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    game = subprocess.Popen([korvani], env=environment)
    try:
        app = wait_for(lambda: application(game.pid), 20)
        failures.expect(app is not None, "korvani shows in the accessibility tree")
        if app is None:
            return 1
        surface = wait_for(lambda: find(app, lambda n: n.get_name() == "盤面"))
        failures.expect(surface is not None, "the play surface 盤面 is in the tree")
        if surface is None:
            return 1
        children = [surface.get_child_at_index(i) for i in range(surface.get_child_count())]
        failures.expect(len(children) == 81 + 20 + 4 + 4,
                        f"81 squares, 20 hand cells, 4 faces, 4 buttons: {len(children)}")
        squares, hands, faces, buttons = (children[:81], children[81:101], children[101:105],
                                          children[105:109])

        print("The opening position as a screen reader reads it:")
        for node in squares[:10] + faces:
            print(f"  {node.get_role_name()}: {node.get_name()}")

        # The squares in the record's words, the hands with their counts, the faces by seat and
        # player, the buttons by their captions, each with a press action.
        expected = opening_names()
        for i, node in enumerate(squares):
            failures.expect(node.get_name() == expected[i],
                            f"square {i}: {node.get_name()!r}, not {expected[i]!r}")
        for seat in range(4):
            for k, kind in enumerate(HAND_KINDS):
                name = hands[seat * 5 + k].get_name()
                want = f"{SIDES[str(seat + 1)]}の持ち駒 {kind} ０枚"
                failures.expect(name == want, f"hand cell: {name!r}, not {want!r}")
        for node, want in zip(faces, ["下側 プレイヤー", "左側 桃色", "上側 黄色", "右側 黄緑"]):
            failures.expect(node.get_name() == want, f"face: {node.get_name()!r}, not {want!r}")
        captions = [node.get_name() for node in buttons]
        failures.expect(captions == ["開始", "中断", "新規", "一人"], f"buttons: {captions}")
        failures.expect([showing(node) for node in buttons] == [True, False, True, True],
                        "中断 is not shown before a game")
        for node in children:
            failures.expect(node.get_action_iface() is not None and
                            node.get_action_iface().get_n_actions() == 1,
                            f"{node.get_name()} offers a press action")

        # Every seat a person, by pressing the faces: 4, 3 and 2 presses from pink, yellow and
        # yellow-green.
        for node, presses in zip(faces[1:], [4, 3, 2]):
            for _ in range(presses):
                press(node)
                pump(0.05)
        failures.expect(wait_for(lambda: all(f.get_name().endswith("プレイヤー") for f in faces)),
                        "every face reads プレイヤー after its presses: "
                        + ", ".join(f.get_name() for f in faces))

        # 開始: the announcement's box, answered by its OK button's press action.
        press(buttons[0])
        ok = wait_for(lambda: find(app, lambda n: n.get_role_name() == "push button"
                                   and n.get_name() == "OK"))
        failures.expect(ok is not None, "the start announcement's box has an OK button")
        if ok is None:
            return 1
        press(ok)
        mover = wait_for(lambda: next((s for s, f in enumerate(faces, 1)
                                       if f.get_name().endswith("手番")), None))
        failures.expect(mover is not None, "a face reads 手番 once the game has started")
        if mover is None:
            return 1
        failures.expect(wait_for(lambda: showing(buttons[1]) and not showing(buttons[0])),
                        "中断 is shown and 開始 is not during play")

        # The mover's Pawn in front of its King, one step forward, by press actions alone.
        pawn, to = {1: ((5, 7), (5, 6)), 2: ((3, 5), (4, 5)), 3: ((5, 3), (5, 4)),
                    4: ((7, 5), (6, 5))}[mover]
        pawn_node = squares[(pawn[1] - 1) * 9 + pawn[0] - 1]
        to_node = squares[(to[1] - 1) * 9 + to[0] - 1]
        renamed.clear()
        press(pawn_node)
        failures.expect(wait_for(lambda: pawn_node.get_state_set().contains(
            Atspi.StateType.SELECTED)), "the chosen Pawn is selected")
        press(to_node)
        side = SIDES[str(mover)]
        moved = wait_for(lambda: to_node.get_name() == square_name(to[0], to[1], f"P{mover}"))
        failures.expect(moved, f"the Pawn's new square reads {to_node.get_name()!r}")
        failures.expect(pawn_node.get_name() == square_name(pawn[0], pawn[1], None),
                        f"its old square reads {pawn_node.get_name()!r}")
        next_seat = mover % 4 + 1
        failures.expect(wait_for(lambda: faces[next_seat - 1].get_name().endswith("手番")),
                        f"the next seat's face reads 手番: {faces[next_seat - 1].get_name()}")
        failures.expect(not faces[mover - 1].get_name().endswith("手番"),
                        f"{side}'s face no longer reads 手番")
        # Each change was announced to a listening screen reader.
        pump(0.5)
        announced = {node.get_name() for node in renamed if node is not None}
        for node in (pawn_node, to_node, faces[mover - 1], faces[next_seat - 1]):
            failures.expect(node.get_name() in announced, f"{node.get_name()} was announced")

        # The keyboard cursor is the focus: the first arrow of the next seat's turn focuses its
        # King's square, the next one the square beyond it.
        king = {1: (5, 9), 2: (1, 5), 3: (5, 1), 4: (9, 5)}[next_seat]
        king_node = squares[(king[1] - 1) * 9 + king[0] - 1]
        window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(game.pid),
                                 "--name", "^Korvani$"], capture_output=True, text=True,
                                check=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        pump(0.3)
        focused.clear()
        subprocess.run(["xdotool", "key", "Up"], check=True)
        wait_for(lambda: any(node.get_name() == king_node.get_name() for node in focused), 5)
        failures.expect(any(node.get_name() == king_node.get_name() for node in focused),
                        f"the cursor's first arrow focuses {king_node.get_name()}: "
                        + ", ".join(node.get_name() for node in focused))
        failures.expect(king_node.get_state_set().contains(Atspi.StateType.FOCUSED),
                        f"{king_node.get_name()} is focused")
    finally:
        game.terminate()
        game.wait(10)
        listener.deregister("object:property-change:accessible-name")
        focus_listener.deregister("object:state-changed:focused")

    if failures.count:
        print(f"{failures.count} checks failed")
        return 1
    print("every check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
